// CreateAnswer: status, step, order number and pay-page address of a create answer.
#include "purchases/CreateAnswer.h"

#include "purchases/AnswerMembers.h"

CreateAnswer CreateAnswer::Read(const std::string& body) {
    CreateAnswer answer;
    const auto root = AnswerMembers::ParseObject(body);
    if (!root) return answer;
    if (!AnswerMembers::Text(*root, "status")) return answer;
    if (!AnswerMembers::Accepted(*root)) {
        answer.kind = Kind::Refused;
        return answer;
    }
    const auto step = AnswerMembers::Text(*root, "data", "step");
    if (!step) return answer;
    if (*step != "webview") {
        answer.kind = Kind::NoPage;
        return answer;
    }
    const auto orderNo = AnswerMembers::Text(*root, "data", "order_no");
    const auto url = AnswerMembers::Text(*root, "data", "url");
    // An order without its number could never be followed, and a page without an address never paid.
    if (!orderNo || orderNo->empty() || !url || url->empty()) return answer;
    answer.kind = Kind::WebView;
    answer.orderNo = *orderNo;
    answer.url = *url;
    return answer;
}
