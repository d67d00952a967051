/*
 * Starts the locale with a given device language and checks which language, texts and number
 * formats result, also when files are damaged or missing. Boot() sets the device's language,
 * creates the component and runs the frames in which the file loads. Tests that need their own
 * texts write the files before that. The language on screen and the saved one are checked apart,
 * since a fallback changes only the first. Duration formats are tested here as well because their
 * unit letters come from a text.
 */
#include "framework/locale/Locale.h"
#include "framework/locale/LocaleText.h"
#include "framework/locale/TimerFormat.h"
#include "framework/persistence/Persistence.h"
#include "platform/host/Device.h"
#include "platform/ui/Label.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Listener.h"

namespace Tests {
namespace {

using namespace Corvel;
using Constants::ELang;

class LocaleTest : public EngineTest {
protected:
    void WriteLocale(std::string_view a_code, std::string_view a_entries) {
        WriteContent(fmt::format("locales/Locale_{}.json", a_code),
                     fmt::format(R"({{"langCode": "{}", "data": [{}]}})", a_code, a_entries));
    }

    /// What the result callback was told.
    std::optional<bool> Boot(std::string_view a_deviceLanguage) {
        Device::SetLanguage(a_deviceLanguage);
        std::optional<bool> result;
        // The callback writes to a local by reference, so it has to run within the frames below,
        // before Boot() returns.
        Object::Create("Root").AddComponent<Locale>().Init([&result](bool a_loaded) { result = a_loaded; });
        EXPECT_FALSE(result) << "the file must wait for the next frame";
        Frames(3);
        return result;
    }
};

TEST_F(LocaleTest, FollowsTheDeviceAndSavesTheChoiceAtEveryStart) {
    for (const auto& [device, lang] : {std::pair{"ru", ELang::RU},
                                       {"tr", ELang::TR},
                                       {"es", ELang::ES},
                                       {"pt_BR", ELang::PT},
                                       {"id", ELang::ID},
                                       {"fr", ELang::FR},
                                       {"ja", ELang::JA},
                                       {"it", ELang::IT},
                                       {"de", ELang::DE},
                                       {"hi", ELang::HI},
                                       {"zh-Hant", ELang::ZH},
                                       {"ko", ELang::KO},
                                       {"uk", ELang::EN},
                                       {"none", ELang::EN}}) {
        // Each round starts with the language saved by the round before, and the device's has to
        // win over it. Region and script are ignored, as in "pt_BR", and a language without a
        // match, such as "uk", gives English.
        Restart();
        EXPECT_EQ(Boot(device), true) << device;
        EXPECT_EQ(Locale::Get()->CurrentLanguage(), lang) << device;
        EXPECT_EQ(Persistence::ELang(), lang) << device;
    }
}

TEST_F(LocaleTest, LooksUpTrimmedIdsAndShowsTheIdOfAMissingText) {
    WriteLocale("EN", R"(null, {"sid": null, "localeString": "lost"}, {"sid": "SID_GO", "localeString": "Go"},
                         {"sid": "SID_GO", "localeString": "Second"})");
    // Before a locale exists the id comes back as it is, spaces included; afterwards it is
    // trimmed, even when no text is found.
    EXPECT_EQ(Locale::GetText(" SID_GO "), " SID_GO ");
    Boot("en");
    // The null entry and the one without an id are skipped, and the first of two equal ids wins.
    EXPECT_EQ(Locale::GetText(" SID_GO "), "Go");
    EXPECT_EQ(Locale::GetText(" SID_STOP\n"), "SID_STOP");
    EXPECT_EQ(Locale::GetText(""), "");
}

TEST_F(LocaleTest, FallsBackToEnglishAndKeepsTheSavedLanguage) {
    // An empty file, one cut short, and a sound one without any texts all count as failed.
    for (const char* german : {"", "{\"langCode\": ", R"({"langCode": "de", "data": []})"}) {
        Restart();
        WriteLocale("EN", R"({"sid": "SID_GO", "localeString": "Go"})");
        WriteContent("locales/Locale_DE.json", german);
        // True, because English loaded in its place; only a failure of English itself gives false.
        EXPECT_EQ(Boot("de"), true);
        EXPECT_THAT(Errors(), ElementsAre(testing::StartsWith("locales/Locale_DE.json: "),
                                          "[ERROR] Can't load Language Data with Lang = DE",
                                          "Can't load locale DE. Try to load English"));
        EXPECT_EQ(Locale::GetText("SID_GO"), "Go");
        EXPECT_EQ(Locale::Get()->CurrentLanguage(), ELang::EN);
        EXPECT_EQ(Persistence::ELang(), ELang::DE);
    }
}

TEST_F(LocaleTest, WritesDecimalsWithTheMarkOfTheLanguageOnScreen) {
    EXPECT_EQ(Locale::DecimalText(2.9), "2.9");
    WriteLocale("EN", R"({"sid": "SID_GO", "localeString": "Go"})");
    WriteLocale("DE", R"({"sid": "SID_GO", "localeString": "Los"})");
    Boot("de");
    EXPECT_EQ(Locale::DecimalText(2.9), "2,9");

    // The texts came in English, and so do the numbers.
    Restart();
    WriteContent("locales/Locale_FR.json", "");
    Boot("fr");
    EXPECT_THAT(Errors(), testing::SizeIs(3));
    // A point, not the French comma. The value is a float, whose nearest double is about
    // 0.55000001, and those digits must not show.
    EXPECT_EQ(Locale::DecimalText(0.55F), "0.55");
}

TEST_F(LocaleTest, RunsOnRawIdsWhenNoFileLoads) {
    WriteContent("locales/Locale_EN.json", "");
    EXPECT_EQ(Boot("en"), false);
    // Two errors, not the three of a fallback, since there is no other language left to try.
    EXPECT_THAT(Errors(), ElementsAre(testing::StartsWith("locales/Locale_EN.json: "),
                                      "[ERROR] Can't load Language Data with Lang = EN"));
    ASSERT_TRUE(Locale::Get());
    EXPECT_EQ(Locale::GetText("SID_LEVEL"), "SID_LEVEL");
}

TEST_F(LocaleTest, ChangesLanguageOnlyWhenTheFileLoads) {
    WriteLocale("EN",
                R"({"sid": "SID_GO", "localeString": "Go"}, {"sid": "SID_TIME_FORMAT", "localeString": "D,H,M"})");
    WriteLocale("FR", R"({"sid": "SID_TIME_FORMAT", "localeString": "J,H,M,S"})");
    WriteContent("locales/Locale_DE.json", "");
    Boot("en");
    const Listener changes(Locale::Get()->e_onLanguageChangedEvent);

    Locale::Get()->ChangeLanguage(ELang::DE);
    Locale::SetLanguage(ELang::NONE);
    Frames(2);
    // The refusal of NONE comes first, though it was asked for second, because the German file is
    // read only in a later frame.
    EXPECT_THAT(Errors(), ElementsAre("Unable to set language: NONE", testing::StartsWith("locales/Locale_DE.json: "),
                                      HasSubstr("Lang = DE")));
    EXPECT_EQ(changes.Count(), 0);
    EXPECT_EQ(Persistence::ELang(), ELang::EN);
    // "D,H,M" lacks the seconds, so the whole text is passed over for the built-in letters. The
    // French one has all four and gives "2H".
    EXPECT_EQ(TimerFormat::OneDigitTime(7200), "2h") << "three postfixes are too few";

    Locale::Get()->ChangeLanguage(ELang::FR);
    Frames(2);
    EXPECT_EQ(changes.Count(), 1);
    EXPECT_EQ(Persistence::ELang(), ELang::FR);
    // French has no such text. The English one is not kept from before, so the id shows.
    EXPECT_EQ(Locale::GetText("SID_GO"), "SID_GO");
    EXPECT_EQ(TimerFormat::OneDigitTime(7200), "2H");
}

TEST_F(LocaleTest, TranslatesALabelAtItsStartUnlessCodeHasSetIt) {
    // After JSON has read it, the text holds a backslash and an n, not a line break;
    // checkForNewLine turns the two into one.
    WriteLocale("EN", R"({"sid": "SID_GO", "localeString": "Go\\nnow"})");
    const auto spawn = [this](bool a_checkForNewLine) {
        return Spawn(
                   fmt::format(
                       R"({{"components": {{"Label": {{"m_text": "SID_GO"}}, "LocaleText": {{"checkForNewLine": {}}}}}}})",
                       a_checkForNewLine))
            .GetComponent<Label>();
    };
    const Label* early = spawn(true);
    // Lets this label start before there is a locale. It shows its id, and the first load does not
    // come back to it.
    Frames();
    Boot("en");
    const Label* plain = spawn(false);
    const Label* twoLines = spawn(true);
    const Label* byCode = spawn(true);
    // Set before the label's first frame, so its start has to leave the text alone. The id given
    // along is used only by the later UpdateText().
    byCode->GetComponent<LocaleText>()->SetText("Mine", "SID_GO");
    Frames();

    EXPECT_EQ(early->Text(), "SID_GO");
    EXPECT_EQ(plain->Text(), "Go\\nnow");
    EXPECT_EQ(twoLines->Text(), "Go\nnow");
    EXPECT_EQ(byCode->Text(), "Mine");
    byCode->GetComponent<LocaleText>()->UpdateText(*Locale::Get());
    EXPECT_EQ(byCode->Text(), "Go\nnow");
}

TEST_F(LocaleTest, WritesDurationsInEveryForm) {
    struct Case {
        double seconds;
        const char *oneDigit, *zeroesFree, *padded, *full, *bare;
    };
    // The first is 86400 + 7200 + 180 + 4 seconds, so each unit has its own digit. The short forms
    // show two units and go no lower than minutes and seconds, fractions are cut off, not rounded,
    // and NaN reads as zero. No locale is booted, so the letters are the built-in ones.
    for (const Case& c : {Case{93784, "1d", "1d 2h", "01d 02h", "01d 02h 03m 04s", "01:02:03:04"},
                          Case{3725, "1h", "1h 2m", "01h 02m", "01h 02m 05s", "01:02:05"},
                          Case{3600, "1h", "1h 0m", "01h 00m", "01h 00m 00s", "01:00:00"},
                          Case{125, "2m", "2m 5s", "02m 05s", "00h 02m 05s", "02:05"},
                          Case{59.9, "59s", "0m 59s", "00m 59s", "00h 00m 59s", "00:59"},
                          Case{NAN, "0s", "0m 0s", "00m 00s", "00h 00m 00s", "00:00"}}) {
        EXPECT_EQ(TimerFormat::OneDigitTime(c.seconds), c.oneDigit);
        EXPECT_EQ(TimerFormat::ShortTime_ZeroesFree(c.seconds), c.zeroesFree);
        EXPECT_EQ(TimerFormat::ShortTime(c.seconds), c.padded);
        EXPECT_EQ(TimerFormat::LongTime(c.seconds), c.full);
        EXPECT_EQ(TimerFormat::TimeWithoutLocale(c.seconds), c.bare);
    }
}

} // namespace
} // namespace Tests
