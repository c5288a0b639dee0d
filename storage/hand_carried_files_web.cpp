// The browser: a download through a link the page clicks, and a file picked through the page's
// file chooser (app/web/saves.js). The chooser answers later, between frames; the page keeps
// the picked file until the game takes it.
#include "storage/hand_carried_files.h"

#include <emscripten.h>

#include <cstdlib>

EM_JS(int, pageOfferDownload, (const char* name, const char* bytes, int size), {
    return Module.pulpslingSaves.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size)) ? 1 : 0;
});
EM_JS(void, pageAskForFile, (int largest), { Module.pulpslingSaves.pick(largest); });
// -1 while nothing was picked; the size otherwise (-2 for a file larger than allowed).
EM_JS(int, pagePickedSize, (), {
    const picked = Module.pulpslingSaves.picked;
    return picked ? (picked.bytes ? picked.bytes.length : -2) : -1;
});
EM_JS(char*, pageTakePicked, (char* into), {
    const picked = Module.pulpslingSaves.picked;
    Module.pulpslingSaves.picked = null;
    if (picked.bytes) {
        HEAPU8.set(picked.bytes, into);
    }
    return stringToNewUTF8(picked.name);
});
EM_JS_DEPS(pulpsling_files, "$stringToNewUTF8,$UTF8ToString");

bool filesCarriedByHand() { return true; }

bool offerDownload(const std::string& fileName, const std::string& bytes) {
    return pageOfferDownload(fileName.c_str(), bytes.data(), static_cast<int>(bytes.size())) != 0;
}

void askForFile() { pageAskForFile(static_cast<int>(kLargestPickedFile)); }

std::optional<PickedFile> takePickedFile() {
    const int size = pagePickedSize();
    if (size == -1) {
        return std::nullopt;
    }
    PickedFile file;
    file.tooLarge = size < 0;
    file.bytes.resize(size < 0 ? 0 : static_cast<std::size_t>(size));
    char* name = pageTakePicked(file.bytes.data());
    file.name = name != nullptr ? name : "";
    std::free(name);
    return file;
}
