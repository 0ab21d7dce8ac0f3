#include "htmlpage.h"

#include "answerkey.h"
#include "digest.h"
#include "html.h"
#include "lesson.h"
#include "pageassets.h"
#include "pagedata.h"
#include "pagestyle.h"

namespace sorttrace {

std::string selfcontainedpage(std::string_view title, std::string_view style, std::string_view stylehash,
                              std::string_view scripthash, std::string_view body) {
    std::string head = R"(<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'sha256-)";
    head.append(stylehash).append("'; script-src ");
    head.append(scripthash.empty() ? "'none" : "'sha256-").append(scripthash);
    head.append(R"('; base-uri 'none'; form-action 'none'">
<meta name="viewport" content="width=device-width, initial-scale=1">
)");
    head += tag("title", "", escape(title));
    head += tag("style", "", style);
    return "<!DOCTYPE html>\n" +
           tag("html", attribute("lang", "en"), tag("head", "", head) + tag("body", "", body));
}

std::string htmlpage(const observedrun& run, std::string_view before, std::optional<int> departsat) {
    const lesson taught = makelesson(run);
    // The policy allows the page's one style element and its one script by the
    // hashes of their bytes, and nothing else: no style attribute, no style or
    // script another hand adds. The style is the same for every page, so its
    // hash is taken once.
    static const std::string style = pagestyle();
    static const std::string stylehash = base64sha256(style);
    // The script's data, then the script as it is: the policy allows it by the hash of exactly these bytes.
    const std::string body =
        tag("main", "",
            std::string(before) + lessoncontent(taught, departsat) + answerkey(taught) + runtext(run)) +
        pagedata() + comparisondata() + tag("script", "", stepscript);
    return selfcontainedpage(taught.title, style, stylehash, stepscripthash, body);
}

}  // namespace sorttrace
