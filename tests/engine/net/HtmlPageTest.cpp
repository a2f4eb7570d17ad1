// HtmlPage: title, visible text, links, forms and buttons read from markup, broken markup included.
#include "engine/net/detail/HtmlPage.h"

#include <gtest/gtest.h>

namespace {

using engine::HtmlPage;

// Feeds literal markup to HtmlPage::Parse and DecodeEntities and compares what comes back, with no
// server or world involved. A whole pay page pins how title, text, forms, buttons and links
// relate, a set of cut-off fragments only has to be parsed to an end, and the last test takes
// character references alone. Buttons name their form by its index in forms(), so the order of the
// markup matters.
TEST(HtmlPageTest, ReadsAPayPage) {
    const HtmlPage p = HtmlPage::Parse(
        "<!DOCTYPE html><html><head><title> Top-up &amp; pay </title><style>p{color:red}</style>"
        "<script>var x = '<a href=/no>No</a>';</script></head><body><!-- <a href=/hidden>Hidden</a> -->"
        "<h1>Coin   top-up</h1><p>Amount: $5.00</p>"
        "<form method=\"POST\" action=\"/pay/confirm\"><input type=hidden name=order_no value=\"PC 1&amp;2\">"
        "<input type=checkbox name=save><button type=\"submit\" name=go value=1>Pay</button></form>"
        "<form action='/pay/abandon' method=post><button>Cancel</button></form>"
        "<a href=\"/help?x=1\">Need <b>help</b>?</a><input type=submit value=Next></body></html>");
    EXPECT_EQ(p.title(), "Top-up & pay");
    // Runs of spaces shrink to one and the submit input adds its value, while title, style, script
    // and comment contents stay out.
    EXPECT_EQ(p.text(), "Coin top-up Amount: $5.00 Pay Cancel Need help? Next");
    ASSERT_EQ(p.forms().size(), 2u);
    EXPECT_EQ(p.forms()[0].method, "POST");
    EXPECT_EQ(p.forms()[0].action, "/pay/confirm");
    ASSERT_EQ(p.forms()[0].fields.size(), 1u) << "an unchecked box is not sent";
    EXPECT_EQ(p.forms()[0].fields[0].second, "PC 1&2");
    ASSERT_EQ(p.buttons().size(), 3u);
    EXPECT_EQ(p.buttons()[0].text, "Pay");
    EXPECT_EQ(p.buttons()[0].name, "go");
    EXPECT_EQ(p.buttons()[1].form, 1);
    EXPECT_EQ(p.buttons()[2].text, "Next");
    // This input stands after both forms have closed, so it belongs to none and carries -1.
    EXPECT_EQ(p.buttons()[2].form, -1);
    ASSERT_EQ(p.links().size(), 1u);
    EXPECT_EQ(p.links()[0].text, "Need help?");
    EXPECT_EQ(p.links()[0].href, "/help?x=1");
}

TEST(HtmlPageTest, BrokenMarkupGivesWhatCanBeRead) {
    // No result is compared here: a crash or an endless loop is what would fail these fragments.
    const char* cases[] = {"<", "<a href=", "<title>never closed", "<button>Pay", "<script>no end", "&#xZZ; &#99999999;",
                           "<!-- open", "<form><input name=a value=\"b"};
    for (const char* html : cases) {
        const HtmlPage p = HtmlPage::Parse(html);
        (void)p.text();
        SUCCEED() << html;
    }
    EXPECT_EQ(HtmlPage::Parse("<p>a<p>b").text(), "a b");
    EXPECT_EQ(HtmlPage::Parse("<script>x</script><p>seen").text(), "seen");
}

TEST(HtmlPageTest, DecodesCharacterReferences) {
    EXPECT_EQ(HtmlPage::DecodeEntities("&lt;b&gt; &quot;&#39;&apos; &#65;&#x42; &unknown; & ;"), "<b> \"'' AB &unknown; & ;");
    // 252 is U+00FC, above 127, so it becomes two UTF-8 bytes.
    EXPECT_EQ(HtmlPage::DecodeEntities("&#252;"), "\xc3\xbc");
    EXPECT_EQ(HtmlPage::DecodeEntities("&#0;"), "\xef\xbf\xbd") << "no NUL from a page";
}

} // namespace
