// StatusAnswer: the query's own status and the order's state.
#include "purchases/StatusAnswer.h"

#include "purchases/AnswerMembers.h"

// Turns a response body into a kind step by step: parse it, judge the query's own status, then map
// the order's state. Each early return keeps what is known so far, which is Malformed until a
// later step sets something else.
StatusAnswer::Kind StatusAnswer::KindOfState(int64_t state) {
    if (state == 3) return Kind::Paid;
    // Zero and negative states are pending too, while 2 and 4 fall through to Failed.
    if (state <= 1) return Kind::Pending;
    return Kind::Failed;
}

StatusAnswer StatusAnswer::Read(const std::string& body) {
    StatusAnswer answer;
    const auto root = AnswerMembers::ParseObject(body);
    if (!root) return answer;
    if (!AnswerMembers::Text(*root, "status")) return answer;
    if (!AnswerMembers::Accepted(*root)) {
        answer.kind = Kind::Refused;
        return answer;
    }
    const auto state = AnswerMembers::Integer(*root, "data", "status");
    if (!state) return answer;
    answer.orderState = *state;
    answer.kind = KindOfState(*state);
    return answer;
}
