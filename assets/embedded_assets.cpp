/*
 * Finds an asset by a forgiving match on its name and opens it as a texture, surface or font. Each
 * loader first asks the table; a hit is read in place through a memory stream, while a miss passes
 * the caller's unaltered name to the disk loader. The lookup goes from strict to loose, so a
 * looser match can never hide an exact one.
 */
#include "assets/embedded_assets.h"

#include <SDL3_image/SDL_image.h>

#include <string>
#include <string_view>

namespace {

// Requests are written by hand in several places, sometimes with Windows separators or a
// leading "./" or "../"; only those are forgiven. Case and inner segments are kept as written.
std::string normalisedRequest(const char* name) {
    std::string request(name);
    for (char& c : request) {
        if (c == '\\') {
            c = '/';
        }
    }
    std::string_view view(request);
    while (view.starts_with("./")) {
        view.remove_prefix(2);
    }
    while (view.starts_with("../")) {
        view.remove_prefix(3);
    }
    // Copied out because the view points into the local string, which ends here.
    // "..\..\skins\a.png" comes back as "skins/a.png".
    return std::string(view);
}

std::string_view fileNamePart(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The result points into the table, so it is usable only as long as the table's rows are. Null
// means no pass matched.
const EmbeddedAsset* findAssetIn(std::span<const EmbeddedAsset> table, const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    const std::string request = normalisedRequest(name);
    const std::string_view wanted(request);

    for (const EmbeddedAsset& row : table) {
        if (wanted == row.name) {
            return &row;
        }
    }
    // A longer path whose tail, after a '/', is a whole row name: extra leading folders or a
    // full disk path to the asset folder.
    for (const EmbeddedAsset& row : table) {
        // The character before the tail must be a slash: for a row "kid.png", "data/kid.png"
        // matches at index 4, but "bigkid.png" does not. The size tests come first to keep that
        // index in range.
        const std::string_view rowName(row.name);
        if (wanted.size() >= rowName.size() && wanted.ends_with(rowName) &&
            (wanted.size() == rowName.size() || wanted[wanted.size() - rowName.size() - 1] == '/')) {
            return &row;
        }
    }
    // The bare file name of a skin picture, without its folders.
    const std::string_view wantedFile = fileNamePart(wanted);
    // A request that is empty or ends in a slash has no file name to compare.
    if (wantedFile.empty()) {
        return nullptr;
    }
    // Folders are ignored on both sides here, so when two rows share a file name the first in
    // table order wins.
    for (const EmbeddedAsset& row : table) {
        if (fileNamePart(row.name) == wantedFile) {
            return &row;
        }
    }
    return nullptr;
}

const EmbeddedAsset* findEmbeddedAsset(const char* name) { return findAssetIn(embeddedAssetTable(), name); }

SDL_Texture* loadAssetTexture(SDL_Renderer* renderer, const char* name) {
    const EmbeddedAsset* row = findEmbeddedAsset(name);
    if (row == nullptr) {
        // A null name also arrives here as a miss and must not reach the disk loader.
        return name ? IMG_LoadTexture(renderer, name) : nullptr;
    }
    SDL_IOStream* stream = SDL_IOFromConstMem(row->data, static_cast<size_t>(row->size));
    if (stream == nullptr) {
        return nullptr;
    }
    return IMG_LoadTexture_IO(renderer, stream, true);
}

SDL_Surface* loadSurfaceFrom(std::span<const EmbeddedAsset> table, const char* name) {
    const EmbeddedAsset* row = findAssetIn(table, name);
    if (row == nullptr) {
        return name ? IMG_Load(name) : nullptr;
    }
    SDL_IOStream* stream = SDL_IOFromConstMem(row->data, static_cast<size_t>(row->size));
    if (stream == nullptr) {
        return nullptr;
    }
    return IMG_Load_IO(stream, true);
}

// Succeeds only with both faces open and linked; otherwise whatever did open is closed again and
// the caller gets null for both.
TTF_Font* openInterfaceFont(float pointSize, TTF_Font*& letters) {
    letters = openEmbeddedFont("letters.otf", pointSize);
    TTF_Font* font = openEmbeddedFont("ComicNeue-Regular.otf", pointSize);
    if (letters == nullptr || font == nullptr || !TTF_AddFallbackFont(font, letters)) {
        // The font goes first, since it may refer to the second face as its fallback.
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
        if (letters != nullptr) {
            TTF_CloseFont(letters);
        }
        letters = nullptr;
        return nullptr;
    }
    return font;
}

TTF_Font* openEmbeddedFont(const char* name, float pointSize) {
    const EmbeddedAsset* row = findEmbeddedAsset(name);
    if (row == nullptr) {
        return name ? TTF_OpenFont(name, pointSize) : nullptr;
    }
    SDL_IOStream* stream = SDL_IOFromConstMem(row->data, static_cast<size_t>(row->size));
    if (stream == nullptr) {
        return nullptr;
    }
    // The font keeps reading from the stream while it is open, so the row's bytes must outlive it;
    // closing the font closes the stream.
    return TTF_OpenFontIO(stream, true, pointSize);
}
