// Every word the player reads on screen, by name: one table of texts per language (texts_en.h
// and its eight translations beside it), each text a pattern whose numbers, names and paths
// are filled in by name ("{points}"), so that a translation puts them where its grammar wants.
// The English table is the game's own wording; the streams always read it, whatever the
// screen shows. Each table has every text, with the same fields as the English one: the build
// refuses a table that does not (texts.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class TextId {
    None,  // no text of the table: a line said in the system's or a library's own words
    // The title
    Play,
    Customization,
    Credits,
    Quit,
    FullscreenOn,
    FullscreenOff,
    Tagline,
    Back,
    Options,
    TomatoPointsLine,  // {points}
    SoundOn,
    SoundOff,
    VolumeLine,  // {level}
    VolumeLow,
    VolumeMedium,
    VolumeHigh,
    UiSizeLine,  // {size}
    UiSizeNormal,
    UiSizeLarge,
    UiSizeFit,
    LanguageLine,  // {language}
    LanguageAuto,  // the system's, followed
    HoldToThrowOn,
    HoldToThrowOff,
    AwayEarningsOn,
    AwayEarningsOff,
    Record,
    CreditsCode,   // {name}
    CreditsArt,    // {name}
    CreditsAll,
    GamepadHelp,
    // Playing
    Paused,
    Resume,
    MainMenu,
    Save,
    Close,
    Saves,
    Menu,
    CloseShop,
    Shop,
    HudHelpers,   // {count}
    HudSaveSlot,  // {slot}
    KidsEarn,     // {rate}
    ChooseSaveSlot,
    SlotsFooter,
    SlotLabel,  // {slot}
    NewSave,
    Export,
    Import,
    TomatoShop,
    ShopFooter,
    ShopPoints,  // {points}
    HireKid,     // {price}
    MoreKids,    // {price}
    SpeedUp,     // {price}
    PriceMax,
    // A look's button: {look} is its name
    LookEquipped,
    LookFree,
    LookMissing,
    LookAssetsMissing,
    LookPrice,  // {look}, {price}
    LookOwned,
    // The looks' names: in capitals on buttons, bought (a shorter name where one is needed), and
    // in the lines that answer a purchase
    ClassicYorl,
    WitchYorl,
    SkeletonYorl,
    ClassicTomato,
    PumpkinTomato,
    Pumpkin,
    ClassicHelper,
    DinoHelper,
    RobotHelper,
    ClassicYorlSaid,
    WitchYorlSaid,
    SkeletonYorlSaid,
    ClassicTomatoSaid,
    PumpkinTomatoSaid,
    ClassicHelperSaid,
    DinoHelperSaid,
    RobotHelperSaid,
    // The lines the game says (each on screen as a notice, and in English on its stream)
    FullscreenSaidOn,
    FullscreenSaidOff,
    SavedSlot,          // {slot}
    SelectedSaveSlot,   // {slot}
    CreatedNewSave,     // {slot}
    AllSlotsOccupied,
    CouldNotSaveSlot,   // {slot}
    SavingWorksAgain,
    CustomizationSaved,
    LookUnlocked,       // {look}
    LookEquippedSaid,   // {look}
    LookSpritesMissing, // {look}
    CannotAfford,       // {what}, {price}, {more}
    AKid,
    AnotherKid,
    ASpeedUpgrade,
    FirstKidHired,
    FirstKidHiredHint,
    HelperHired,        // {count}
    HireFirstKidFirst,  // {price}
    MostKids,           // {most}
    SpeedUpgraded,
    SpeedNeedsKid,
    MostSpeedUpgrades,  // {most}
    Loaded,             // {points}, {helpers}, {speed}
    ExportedSlot,       // {slot}, {name}
    ImportedInto,       // {name}, {slot}
    NotSavingNoFolder,
    NotSavingNoFolderLabel,
    NotSavingOtherCopy,  // {path}
    NotSavingOtherCopyLabel,
    NotSavingOtherTab,
    NotSavingOtherTabLabel,
    NotSavingUnreadable,
    NotSavingUnreadableLabel,
    NotSavingStorageRefused,
    NotSavingStorageRefusedLabel,
    OtherTabClosedTakesOver,
    OtherTabClosedKeptAside,  // {slot}
    StorageMayBeCleared,
    ExportNotRead,            // {path}
    ExportNotOffered,
    ImportTooLarge,           // {name}
    ImportNotASave,           // {name}
    ImportNotWhole,           // {name}
    ImportBadValues,          // {name}, {repairs}: a list of the Repair texts
    ImportNotWritten,         // {name}, {slot}
    SavingElsewhereTooDeep,   // {folder}
    SavingElsewhereUnlisted,  // {path}, {folder}
    SavingElsewhereReadOnly,  // {folder}
    SettingsUnreadable,       // {path}, {problem}: a system's reason, or a Reason or Problem text
    RecordUnreadable,         // {path}, {problem}
    // The record view and what the record says
    RecordOfSlot,     // {slot}
    MilestonesCount,  // {reached}, {count}
    StatThrown,       // {value}, as are the other statistics
    StatHits,
    StatMisses,
    StatHitRate,
    StatHitRun,
    StatPointsEarned,
    StatEarnedAway,
    StatPointsSpent,
    StatKidsHired,
    StatSpeedUpgrades,
    StatLooksBought,
    StatTimePlayed,
    StatStarted,
    NotKnown,
    ToGo,            // {left}
    MinutesToGo,     // {left}
    MilestoneToGo,   // {name}, {left}
    MilestonesMore,  // {count}
    MilestoneReached,  // {name}
    AwayEarnedOneKid,  // {time}, {kids}, {points}
    AwayEarnedKids,    // {time}, {kids}, {points}
    // Numbers and times as the screen writes them in the language (the streams keep English's)
    DigitGroupSeparator,   // between groups of three digits: "1,000"
    DecimalMark,           // "0.56"
    DurationHoursMinutes,  // {hours}, {minutes}
    DurationMinutes,       // {minutes}
    DurationSeconds,       // {seconds}
    ShopRowAdds,           // {row}, {rate}: what a shop row would add to the kids' earnings
    DateShown,             // {year}, {month}, {day}
    MilestoneFirstHit,
    MilestoneHits100,
    MilestoneHits1000,
    MilestoneRun10,
    MilestoneRun50,
    MilestoneThrown1000,
    MilestonePoints100,
    MilestonePoints1000,
    MilestonePoints10000,
    MilestonePoints100000,
    MilestonePoints1000000,
    MilestoneFirstKid,
    MilestoneKids10,
    MilestoneKids50,
    MilestoneKids100,
    MilestoneFirstSpeedUp,
    MilestoneSpeedUps6,
    MilestoneYorlLooks,
    MilestoneTomatoLooks,
    MilestoneKidLooks,
    MilestoneAllLooks,
    MilestoneHourPlayed,
    // The browser's canvas once the game has ended
    FarewellThanks,
    FarewellCloseTab,
    // What went wrong with a file or a picture, the system's reason filled in by name ({reason},
    // in its own words on the streams)
    NotSavingBecause,                 // {reason}
    NotSavingWritesFailed,
    SaveFailedBecause,                // {reason}
    SaveFolderNotOpened,              // {path}, {reason}
    SaveFolderNotFlushed,             // {reason}
    LeftoverNotRemoved,               // {path}, {reason}
    TemporaryNotRemoved,              // {path}, {reason}
    NewSaveNotCreated,                // {slot}, {active}
    SaveNotOpened,
    NewFileNotMade,                   // {path}, {reason}
    SaveNotFinished,
    NewFileNotWritten,                // {path}, {reason}
    OriginalSaveNotMovedAside,
    UnreadableSaveNotMovedAside,
    OriginalSaveKept,                 // {path}
    UnreadableSaveKept,               // {path}
    SaveNotRecognized,
    SaveIncomplete,
    SaveUnreadable,                   // {reason}
    SaveTooLarge,
    LoadedUnchanged,                  // {path}, {folder}
    LoadedWithRepairsKept,            // {repairs}: a list of the Repair texts
    LoadedWithRepairsStays,           // {repairs}
    RecordNotMovedAside,
    RecordKept,                       // {path}
    RecordNotWritten,                 // {path}, {reason}
    UnreadableSettingsNotMovedAside,
    NewerSettingsNotMovedAside,
    UnreadableSettingsKept,           // {path}
    NewerSettingsKept,                // {path}
    SettingsFolderNotFlushed,         // {path}, {reason}
    SettingsNotWritten,               // {path}, {reason}
    SplashNotLoaded,                  // {reason}
    FullscreenFailed,                 // {reason}
    TitlePreviewUnavailable,          // {reason}
    TitlePreviewNotMade,              // {reason}
    TextRenderingFailed,              // {reason}
    YorlPicturesNotLoaded,            // {reason}
    LookSpritesNotLoaded,             // {look}
    PictureNotLoaded,                 // {name}, {reason}
    SoundNotLoaded,                   // {name}, {reason}
    // The common reasons a system gives, and the game's own
    ReasonNoSpace,
    ReasonPermissionDenied,
    ReasonReadOnly,
    ReasonNoSuchFile,
    ReasonQuotaExceeded,
    ReasonTooManyOpenFiles,
    ReasonInputOutput,
    ReasonBrowserStorageFull,
    ReasonNotAFile,
    ReasonRecordTooLarge,
    ReasonSettingsTooLong,
    ReasonFramesDiffer,
    ReasonNotInProgram,
    ReasonBrowserRefused,  // {error}: the browser's name for it
    // Why a settings file or a slot's record could not be read, and what a save needed mending
    // for; the words of the files themselves (their names and values: "sound", "on") stay as
    // they are in every language
    ProblemOnLine,            // {line}, {why}: the line's number and what is wrong with it
    ProblemNoEquals,
    SettingNotOnOff,          // {name}: the setting's name in the file
    SettingVolumeNotPercent,
    SettingSlotNotSlot,
    SettingLanguageUnknown,
    SettingUiSizeUnknown,
    RecordNotARecord,
    RecordEmpty,
    RecordNotWholeNumber,     // {name}: the figure's name in the file
    RepairLookLineUnreadable,
    RepairLinesAfterTwelfth,
    RepairUnknownLook,
    RepairLookNotBought,
    RepairBelowZero,          // {what}
    RepairAboveMost,          // {what}, {most}
    RepairPoints,             // the counters as {what}
    RepairKids,
    RepairSpeedUpgrades,
    ListSeparator,            // between the items of a list filled into a line: ", "
    Count
};
inline constexpr std::size_t kTextCount = static_cast<std::size_t>(TextId::Count);

// One text of a language's table.
struct TextRow {
    TextId id;
    const char* text;
};

// The languages, in the order the LANGUAGE choice steps through them.
enum class Language { English, Spanish, PortugueseBrazil, French, German, Italian, Polish, Russian, ChineseSimplified };
inline constexpr std::size_t kLanguageCount = 9;

struct LanguageName {
    Language language;
    const char* code;     // as the settings file writes it: "de", "pt-BR"
    const char* ownName;  // the language named in itself, in capitals where it has them
};
inline constexpr LanguageName kLanguages[kLanguageCount] = {
    {Language::English, "en", "ENGLISH"},
    {Language::Spanish, "es", "ESPAÑOL"},
    {Language::PortugueseBrazil, "pt-BR", "PORTUGUÊS (BR)"},
    {Language::French, "fr", "FRANÇAIS"},
    {Language::German, "de", "DEUTSCH"},
    {Language::Italian, "it", "ITALIANO"},
    {Language::Polish, "pl", "POLSKI"},
    {Language::Russian, "ru", "РУССКИЙ"},
    {Language::ChineseSimplified, "zh-Hans", "简体中文"},
};

const LanguageName& languageName(Language language);

// The language a locale names ("de", "de_DE", "pt-BR", "zh-Hans", "zh_CN"), or false when the
// game has none for it. Portuguese is Brazil's, Chinese the simplified letters, except where
// the locale names traditional ones (Taiwan, Hong Kong, Macao, "Hant").
bool languageOfLocale(std::string_view language, std::string_view country, Language& found);

// The pattern of `id` in `language` (in English for TextId::None: "").
const char* textPattern(Language language, TextId id);

// How a field's `number` is written when the pattern is filled: in the language's own way, so
// a line kept as a message reads as the language writes numbers wherever it is shown, and in
// English on the streams.
enum class FieldNumber {
    None,      // the field is its `value` or its `text`
    Grouped,   // a whole number in groups of three digits: "5,410"
    Duration,  // a number of seconds as a length of time: "3 h 12 min"
};

struct Message;

// A field filled into a pattern: its value as it is, or (where `text` is set) another text of
// the same language, whose own fields are filled from the other fields, or (where `numberAs` is
// set) its number written in the language, or (where `parts` is set) the words of each
// of them with their own fields, in the language, one after the other with the language's
// `ListSeparator` between them ("points below 0 read as 0, kids above 100 read as 100"). Where
// both `value` and `text` are set, the value is a system's own words (its reason for a
// failure), which English keeps as the system said them, and `text` their translation.
struct TextField {
    std::string_view name;
    std::string value;
    TextId text = TextId::None;
    FieldNumber numberAs = FieldNumber::None;
    std::int64_t number = 0;
    // Held shared and never changed: a copy of the field is a copy of its messages, and a field
    // can hold them before a Message is a whole type.
    std::shared_ptr<const std::vector<Message>> parts{};
};

// Something to say or to show, as a value: a text of the table and its fields, or for
// TextId::None a line in the words of whatever wrote it (a system's error), shown as it is.
struct Message {
    TextId id = TextId::None;
    std::vector<TextField> fields{};
    std::string plain{};
    bool empty() const { return id == TextId::None && plain.empty(); }
};

inline TextField groupedField(std::string_view name, std::int64_t number) {
    return TextField{name, {}, TextId::None, FieldNumber::Grouped, number};
}
inline TextField durationField(std::string_view name, std::int64_t seconds) {
    return TextField{name, {}, TextId::None, FieldNumber::Duration, seconds};
}
// A message of its own as a field, with fields of its own that no other field's name disturbs
// (a reason that names the line it was found on, inside a line that names the file).
inline TextField messageField(std::string_view name, Message message) {
    return TextField{name, {}, TextId::None, FieldNumber::None, 0,
                     std::make_shared<const std::vector<Message>>(1, std::move(message))};
}
// Several messages as one field, as a list.
inline TextField listField(std::string_view name, std::vector<Message> items) {
    return TextField{name, {}, TextId::None, FieldNumber::None, 0,
                     std::make_shared<const std::vector<Message>>(std::move(items))};
}

// `pattern` with each "{name}" replaced by its field; a name without a field stays as it is.
std::string fillPattern(std::string_view pattern, const std::vector<TextField>& fields, Language language);

// The words of `message` in `language`.
std::string words(const Message& message, Language language);
std::string words(TextId id, Language language);

// The fields named in `pattern`, in the order they first appear.
std::vector<std::string_view> patternFields(std::string_view pattern);
