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
        TextId::ReasonRecordTooLarge,   TextId::ReasonSettingsTooLong,
    };
    TextId text = file_system::commonReason(reason);
    for (const TextId known : kReasons) {
        if (text == TextId::None && reason == textPattern(Language::English, known)) {
            text = known;
        }
    }
    return TextField{name, reason, text};
}
