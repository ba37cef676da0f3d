#include "engine/ui/sprites/XmlReader.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view kSpace = " \t\r\n";
constexpr std::string_view kEndOfName = " \t\r\n<>/=\"'";

class Reader {
public:
    explicit Reader(std::string_view text) : text(text) {}

    std::vector<XmlElement> read() {
        while ((at = text.find('<', at)) != text.npos) {
            const std::size_t begin = at;
            if (take("<!--"))
                takeUntil("-->");
            else if (take("<?") || take("<!"))
                takeUntil(">");
            else if (take("</"))
                closeElement(begin);
            else
                openElement();
        }
        if (!open.empty())
            throw XmlError(innermost().begin, fmt::format("<{}> is never closed", innermost().name));
        if (elements.empty())
            throw XmlError(0, "there is no element");
        return std::move(elements);
    }

private:
    struct Open {
        std::size_t element;
        std::size_t contentBegin;
    };

    XmlElement& innermost() { return elements[open.back().element]; }

    void openElement() {
        if (open.empty() && !elements.empty())
            throw XmlError(at, "an element stands outside the root");
        XmlElement& element = elements.emplace_back();
        element.begin = at++;
        element.name = takeName();
        while (true) {
            skipSpace();
            if (take("/>")) {
                element.end = at;
                return;
            }
            if (take(">")) {
                open.push_back({elements.size() - 1, at});
                return;
            }
            readAttribute(element);
        }
    }

    void readAttribute(XmlElement& element) {
        const std::string_view key = takeName();
        skipSpace();
        const bool assigned = take("=");
        skipSpace();
        const std::string_view quote = text.substr(at, 1);
        if (!assigned || !(take("\"") || take("'")))
            throw XmlError(at, fmt::format("{} needs a value in quotes", key));
        const std::size_t valueBegin = at;
        const std::string_view value = takeUntil(quote);
        if (value.find('<') != value.npos)
            throw XmlError(valueBegin, fmt::format("the value of {} lacks its closing quote", key));
        element.attributes[key] = value;
    }

    void closeElement(std::size_t begin) {
        const std::string_view name = takeName();
        if (open.empty())
            throw XmlError(begin, fmt::format("</{}> closes nothing", name));
        if (innermost().name != name)
            throw XmlError(begin, fmt::format("expected </{}>, not </{}>", innermost().name, name));
        takeUntil(">");
        innermost().content = text.substr(open.back().contentBegin, begin - open.back().contentBegin);
        innermost().end = at;
        open.pop_back();
    }

    void skipSpace() { at = std::min(text.find_first_not_of(kSpace, at), text.size()); }

    bool take(std::string_view expected) {
        const bool found = text.substr(at).starts_with(expected);
        at += found ? expected.size() : 0;
        return found;
    }

    std::string_view takeName() {
        const std::string_view name = text.substr(at, text.find_first_of(kEndOfName, at) - at);
        if (name.empty())
            throw XmlError(at, "expected a name or the end of the tag");
        at += name.size();
        return name;
    }

    std::string_view takeUntil(std::string_view mark) {
        const std::size_t end = text.find(mark, at);
        if (end == text.npos)
            throw XmlError(at, fmt::format("the closing {} is missing", mark));
        const std::string_view taken = text.substr(at, end - at);
        at = end + mark.size();
        return taken;
    }

    std::string_view text;
    std::size_t at = 0;
    std::vector<XmlElement> elements;
    std::vector<Open> open;
};

}  // namespace

std::string_view XmlElement::attribute(std::string_view key, std::string_view fallback) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? fallback : found->second;
}

std::vector<float> XmlElement::numbers(std::string_view key) const {
    const std::string_view value = attribute(key);
    std::vector<float> result;
    for (std::size_t at = 0; (at = value.find_first_not_of(" ,", at)) != value.npos;) {
        const auto [rest, error] = std::from_chars(&value[at], value.data() + value.size(), result.emplace_back());
        if (error != std::errc())
            throw XmlError(begin, fmt::format("{} takes plain numbers, not \"{}\"", key, value));
        at = rest - value.data();
    }
    return result;
}

float XmlElement::number(std::string_view key, float fallback) const {
    const std::vector<float> values = numbers(key);
    return values.empty() ? fallback : values.front();
}

std::vector<XmlElement> readXml(std::string_view text) {
    return Reader(text).read();
}

}  // namespace engine
