/*
 * Builds catalogues over in-memory folders and checks what they list, find and refuse. A layer is
 * a source with a root and an index.txt; building the catalogue reads the indexes, and a listed
 * file is read when its ReadText is called. Where two layers list the same file, the later layer
 * wins. The fixture captures the log for the life of a test, and its destructor fails the test if
 * an error was logged that the test did not take through Errors().
 */
#include "platform/assets/Catalogue.h"
#include "platform/core/Log.h"

#include <gmock/gmock.h>

#include <map>

namespace Tests {
namespace {

using namespace Platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Files held in memory, as a phone's package holds them: they can be read by name, and that is all.
class FakeSource final : public FileSource {
public:
    FakeSource(std::string a_root, std::map<std::string, std::string, std::less<>> a_files)
        : m_root(std::move(a_root)), m_files(std::move(a_files)) {}

    const std::string& Root() const override { return m_root; }
    // Notes the name before looking it up, so a read that fails is recorded too. The thrown text
    // starts with the file's name, which the tests search for.
    std::string Read(std::string_view a_name) const override {
        m_read->emplace_back(a_name);
        const auto found = m_files.find(a_name);
        if (found == m_files.end()) throw ReadError(fmt::format("{}: cannot be opened in {}", a_name, m_root));
        return found->second;
    }

    /// Shared, so that it can be seen once the catalogue owns the source.
    std::shared_ptr<std::vector<std::string>> m_read = std::make_shared<std::vector<std::string>>();

private:
    std::string m_root;
    std::map<std::string, std::string, std::less<>> m_files;
};

// Order matters: the base goes in first so that a_over can override it. A null a_over is left out,
// so the catalogue is never handed an empty layer.
Catalogue Layers(std::unique_ptr<FakeSource> a_base, std::unique_ptr<FakeSource> a_over = nullptr) {
    std::vector<std::unique_ptr<FileSource>> layers;
    layers.push_back(std::move(a_base));
    if (a_over) layers.push_back(std::move(a_over));
    return Catalogue(std::move(layers));
}

class CatalogueTest : public testing::Test {
protected:
    // Taking errors also removes them from the capture, so what remains here is what no test asked
    // about. The body runs before m_log is destroyed.
    ~CatalogueTest() override { EXPECT_THAT(m_log.Take(Log::ELevel::Error), IsEmpty()); }

    std::vector<std::string> Errors() { return m_log.Take(Log::ELevel::Error); }

    Log::Capture m_log;
};

TEST_F(CatalogueTest, KnowsTheFilesOfTheIndexAndReadsThemOnlyWhenAsked) {
    auto base = std::make_unique<FakeSource>(
        "base", std::map<std::string, std::string, std::less<>>{
                    {"index.txt", "sprites/ui/STAR.svg\ntemplates/door.json\ntemplates/lamp.json\n"},
                    {"sprites/ui/STAR.svg", "<svg/>"},
                    {"templates/door.json", R"({"a": 1})"},
                    {"templates/lamp.json", "{}"},
                    {"templates/unlisted.json", "{}"}});
    // The Windows line end and the blank line must both be tolerated: this index still lists
    // exactly one file.
    auto over = std::make_unique<FakeSource>(
        "over", std::map<std::string, std::string, std::less<>>{{"index.txt", "templates/door.json\r\n\n"},
                                                                {"templates/door.json", R"({"a": 2})"}});
    // Copied before the move, because base and over are null once Layers has taken them.
    const auto baseRead = base->m_read;
    const auto overRead = over->m_read;
    const Catalogue catalogue = Layers(std::move(base), std::move(over));
    EXPECT_THAT(*baseRead, ElementsAre("index.txt"));
    EXPECT_THAT(*overRead, ElementsAre("index.txt"));

    EXPECT_EQ(catalogue.Find("templates", "door")->ReadText(), R"({"a": 2})");
    // An extension in the address does not count: "lamp.prefab" finds templates/lamp.json, which
    // only the base has.
    EXPECT_EQ(catalogue.Find("templates", "lamp.prefab")->ReadText(), "{}");
    // The door stands in both indexes but is listed once.
    EXPECT_THAT(catalogue.Addresses("templates"), ElementsAre("door", "lamp"));

    const AssetFile& star = *catalogue.Find("sprites", "ui/STAR");
    EXPECT_EQ(star.Name(), "sprites/ui/STAR.svg");
    EXPECT_EQ(star.Id(), "STAR");
    EXPECT_EQ(star.Extension(), ".svg");

    // What a folder holds beyond its index does not exist for the game.
    EXPECT_EQ(catalogue.Find("templates", "unlisted"), nullptr);
    EXPECT_EQ(catalogue.Find("templates", "missing"), nullptr);
}

TEST_F(CatalogueTest, AnIndexThatDisagreesWithItsFolderGivesOneErrorNamingTheFile) {
    const Catalogue catalogue = Layers(std::make_unique<FakeSource>(
        "base", std::map<std::string, std::string, std::less<>>{{"index.txt", "templates/gone.json\n"}}));
    // The index alone decides what Find returns, so an entry comes back here; the missing file
    // shows only when it is read.
    const AssetFile* gone = catalogue.Find("templates", "gone");
    ASSERT_NE(gone, nullptr);
    try {
        gone->ReadText();
        ADD_FAILURE() << "a file that the folder lacks was read";
    } catch (const ReadError& error) {
        EXPECT_THAT(error.what(), HasSubstr("templates/gone.json"));
    }

    // A folder without an index mounts nothing, and says how to make one.
    const Catalogue bare = Layers(std::make_unique<FakeSource>(
        "bare", std::map<std::string, std::string, std::less<>>{{"templates/door.json", "{}"}}));
    EXPECT_EQ(bare.Find("templates", "door"), nullptr);
    EXPECT_THAT(Errors(),
                ElementsAre(AllOf(HasSubstr("bare"), HasSubstr("index"), HasSubstr("scripts/index-content"))));
}

TEST_F(CatalogueTest, AnIndexCannotReachOutsideTheContent) {
    const char* lines[] = {"../secret.json",        "/etc/passwd",          "templates//door.json",
                           "templates/./door.json", "templates\\door.json", "index.txt"};
    // The good line comes first and must survive the six bad ones that follow it.
    std::string index = "templates/good.json\n";
    for (const char* line : lines) index += fmt::format("{}\n", line);
    const Catalogue catalogue = Layers(std::make_unique<FakeSource>(
        "base", std::map<std::string, std::string, std::less<>>{{"index.txt", index}, {"templates/good.json", "{}"}}));

    const std::vector<std::string> errors = Errors();
    // One error for each refused line, in the order of the lines, so errors[i] can be matched with
    // lines[i]. The index may not list itself either.
    ASSERT_EQ(errors.size(), std::size(lines));
    for (std::size_t i = 0; i < errors.size(); ++i) EXPECT_THAT(errors[i], HasSubstr(lines[i]));
    EXPECT_THAT(catalogue.Addresses("templates"), ElementsAre("good"));
    EXPECT_EQ(catalogue.Find("templates", "../secret"), nullptr);
}

} // namespace
} // namespace Tests
