// The embedded asset table and its three-pass lookup.
#include <SDL3_image/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "assets/embedded_assets.h"
#include "tests/harness.h"

namespace {

// Turns a miss into text, so that the case table can state it as an expected value and a failure
// prints the row's name.
std::string rowName(const char* request) {
    const EmbeddedAsset* row = findEmbeddedAsset(request);
    return row ? row->name : "<none>";
}

// A missing row on either side makes this false, so a misspelt name cannot pass as a match. Sizes
// are compared first, which keeps memcmp from reading past the shorter row.
bool sameBytes(const EmbeddedAsset* a, const EmbeddedAsset* b) {
    return a && b && a->size == b->size && std::memcmp(a->data, b->data, a->size) == 0;
}

}  // namespace

TEST(AssetStore, TableIsInByteOrderAndEveryRowHasBytes) {
    // The lookup's tie-breaks rely on the order; the rows are found by name, not by place.
    const auto table = embeddedAssetTable();
    // Strictly less, so a repeated name fails as well as a misplaced one. strcmp goes by byte
    // value, which puts capitals first: "SPLASH.png" comes before "icon.png".
    for (size_t i = 1; i < table.size(); ++i) {
        EXPECT_LT(std::strcmp(table[i - 1].name, table[i].name), 0) << table[i].name;
    }
    for (const EmbeddedAsset& row : table) {
        EXPECT_GT(row.size, 0u) << row.name;
    }
    // A name that is carried exactly must lead to its own row, not to another that shares its
    // ending.
    for (const char* name :
         {"ComicNeue-Regular.otf", "SPLASH.png", "tomato-splat.gif", "yorlidle.png", "yorleat.png"}) {
        const EmbeddedAsset* row = findEmbeddedAsset(name);
        ASSERT_NE(row, nullptr) << name;
        EXPECT_STREQ(row->name, name);
    }
}

TEST(AssetStore, RepeatedRowsCarryIdenticalBytes) {
    // The skeleton pictures are carried under two paths with the same file name. Equal bytes mean
    // that a lookup gives the same picture whichever of the two rows it settles on.
    const std::pair<const char*, const char*> sameFile[] = {
        {"skele-yorl.png", "skins/yorl/skeleton/skele-yorl.png"},
        {"skele-yorleat.png", "skins/yorl/skeleton/skele-yorleat.png"},
        {"skins/yorl/witch/witch_yorlwalkl.png", "yorlwalkl.png"},
        {"skins/yorl/witch/witch_yorlwalkr.png", "yorlwalkr.png"},
    };
    for (const auto& [a, b] : sameFile) {
        EXPECT_TRUE(sameBytes(findEmbeddedAsset(a), findEmbeddedAsset(b))) << a << " and " << b;
    }
    // The icon is also reachable through its own symbols. Wrapping them in a row lets sameBytes
    // compare them with the table's copy; the name "icon" plays no part in that.
    const EmbeddedAsset icon{"icon", embedded_icon_png, embedded_icon_png_size};
    EXPECT_TRUE(sameBytes(&icon, findEmbeddedAsset("icon.png")));
}

TEST(AssetStore, LookupPassesAndTieBreaks) {
    struct Case {
        const char* request;
        const char* expected;
    };
    // Leading "./" parts are dropped before leading "../" parts, so "././../../SPLASH.png" comes
    // down to "SPLASH.png". In the reverse order ".././SPLASH.png" leaves "./SPLASH.png", which
    // only the tail match can find. Backslashes count as slashes throughout.
    const Case cases[] = {
        {"SPLASH.png", "SPLASH.png"},
        {".\\SPLASH.png", "SPLASH.png"},
        {"./SPLASH.png", "SPLASH.png"},
        {"../SPLASH.png", "SPLASH.png"},
        {"././../../SPLASH.png", "SPLASH.png"},
        {"./../SPLASH.png", "SPLASH.png"},
        {".././SPLASH.png", "SPLASH.png"},                // keeps "./" after "../", found by its tail
        {"Yorlidle.png", "<none>"},                       // case-sensitive
        {"xyorlidle.png", "<none>"},                      // a tail needs a '/' before it
        {"any/folder/skele-yorl.png", "skele-yorl.png"},  // tail pass, earlier of two equal rows
        {"/home/player/assets/skins/yorl/witch/witch_yorlidle.png", "skins/yorl/witch/witch_yorlidle.png"},
        {"witch_yorlidle.png", "skins/yorl/witch/witch_yorlidle.png"},  // bare file name
        {"pumpkinsplat.png", "skins/tomato/halloween/pumpkinsplat.png"},
        {"skins\\yorl\\witch\\witch_yorleat.png", "skins/yorl/witch/witch_yorleat.png"},
        {"skins//yorl/witch/witch_yorleat.png", "skins/yorl/witch/witch_yorleat.png"},  // by file name
        {"skins/", "<none>"},  // an empty file name matches nothing
        {"", "<none>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rowName(c.request), c.expected) << "request: " << c.request;
    }
    // A null request is an ordinary miss and must not be read as text.
    EXPECT_EQ(findEmbeddedAsset(nullptr), nullptr);
}

// Adds nothing to the Screen fixture; TEST_F takes the suite's name from the class, so this groups
// the loader tests under a name of their own.
class AssetLoaders : public Screen {};

TEST_F(AssetLoaders, LoadEmbeddedPicturesAndFont) {
    SDL_Texture* splash = loadAssetTexture(testRenderer(), "SPLASH.png");
    ASSERT_NE(splash, nullptr) << SDL_GetError();
    float w = 0, h = 0;
    SDL_GetTextureSize(splash, &w, &h);
    // Exact comparison of floats is sound here, as whole pixel counts of this size have exact
    // float values.
    EXPECT_EQ(w, 1920.0f);
    EXPECT_EQ(h, 1080.0f);
    SDL_DestroyTexture(splash);

    TTF_Font* font = openEmbeddedFont("ComicNeue-Regular.otf", 46.0f);
    ASSERT_NE(font, nullptr) << SDL_GetError();
    TTF_CloseFont(font);
}

TEST_F(AssetLoaders, NamesNotCarriedFallThroughToDisk) {
    EXPECT_EQ(loadAssetTexture(testRenderer(), nullptr), nullptr);
    EXPECT_EQ(loadAssetTexture(testRenderer(), ""), nullptr);
    EXPECT_EQ(openEmbeddedFont("", 18.0f), nullptr);

    // A picture beside the program with a name the store does not carry is read from disk,
    // with the caller's own (unnormalised) name.
    const std::filesystem::path file = saveFolder / "Extra.png";
    // 4 by 2 is unlike the size of any embedded picture, so the width checked below shows that the
    // texture came from this file.
    SDL_Surface* surface = SDL_CreateSurface(4, 2, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(IMG_SavePNG(surface, file.string().c_str()));
    // The surface can go as soon as the PNG is written, since the loader reads the file afresh.
    SDL_DestroySurface(surface);
    SDL_Texture* texture = loadAssetTexture(testRenderer(), file.string().c_str());
    ASSERT_NE(texture, nullptr) << SDL_GetError();
    float w = 0, h = 0;
    SDL_GetTextureSize(texture, &w, &h);
    EXPECT_EQ(w, 4.0f);
    SDL_DestroyTexture(texture);
    // The end of the chain: a name found neither in the table nor on disk gives null. The
    // temporary path string lives until the whole expression is done, so the pointer passed stays
    // valid during the call.
    EXPECT_EQ(loadAssetTexture(testRenderer(), (saveFolder / "Missing.png").string().c_str()), nullptr);
}
