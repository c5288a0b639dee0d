#include "storage/system_reason.h"

#include "storage/file_system.h"

TextField reasonField(std::string_view name, const std::string& reason) {
    // The game's own words for a file it cannot use, and the page's when the browser's storage
    // is full, are English texts of the table; so are the system's common reasons as Linux
    // words them.
    static constexpr TextId kReasons[] = {
        TextId::ReasonNoSpace,          TextId::ReasonPermissionDenied, TextId::ReasonReadOnly,
        TextId::ReasonNoSuchFile,       TextId::ReasonQuotaExceeded,    TextId::ReasonTooManyOpenFiles,
        TextId::ReasonInputOutput,      TextId::ReasonBrowserStorageFull, TextId::ReasonNotAFile,
    };
    TextId text = file_system::commonReason(reason);
    for (const TextId known : kReasons) {
        if (text == TextId::None && reason == textPattern(Language::English, known)) {
            text = known;
        }
    }
    return TextField{name, reason, text};
}

std::vector<TextField> reasonFields(std::string_view name, const std::string& reason) {
    // The English text with its one field: what stands before it and after it in the reason.
    const std::string_view pattern = textPattern(Language::English, TextId::ReasonBrowserRefused);
    const std::size_t open = pattern.find('{');
    const std::size_t close = pattern.find('}', open);
    const std::string_view before = pattern.substr(0, open);
    const std::string_view after = pattern.substr(close + 1);
    const std::string_view said = reason;
    if (said.size() > before.size() + after.size() && said.starts_with(before) && said.ends_with(after)) {
        return {TextField{name, reason, TextId::ReasonBrowserRefused},
                TextField{pattern.substr(open + 1, close - open - 1),
                          reason.substr(before.size(), reason.size() - before.size() - after.size())}};
    }
    return {reasonField(name, reason)};
}
