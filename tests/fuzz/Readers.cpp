// The fuzzer's target: see README.md.
#include <zlib.h>

#include "engine/Engine.h"
#include "engine/base/Assets.h"
#include "engine/base/WholeFile.h"
#include "engine/model/Model.h"
#include "engine/model/ModelCache.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "engine/ui/LayoutReader.h"
#include "support/ScratchFolder.h"

using namespace engine;

namespace {

// The readers go by a file's ending, so the one input has several names.
const ScratchFolder& inputFolder() {
    // Made at the first call and kept until the process ends, so every input is written to the
    // same folder.
    static const ScratchFolder folder;
    return folder;
}

void startEngine() {
    // Both names are links to the one file, so a single write changes what is read under all
    // three.
    for (const char* name : {"input.obj", "input.xml"})
        std::filesystem::create_symlink("input", inputFolder().path() / name);
    // Must be set before the window opens, since SDL picks its video driver then.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setAssetFolders({inputFolder().path(), builtAssetFolder()});
    director().setWindow(Window::open("fuzz", {64, 96}));
    director().setDesignResolution({640, 960});
    director().pushScene(Scene::create());
    director().step();
}

// Random bytes are never a zlib stream, so they are also tried as the content of one.
void readPvr(std::string_view bytes) {
    decodeCompressedPvr(bytes);
    // The bound is the most that compress2 can need, so it cannot run out of room. Without
    // compression the bytes are stored as they are, and a change to the input reaches the decoder
    // unchanged.
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              bytes.size(), Z_NO_COMPRESSION);
    decodeCompressedPvr(stream);
}

void addModels(Node& stage) {
    // The file names are the same for every input, so a model kept from the last one would be
    // found in place of the new.
    models() = {};
    stage.addChild(Model::create("input.obj", "streak.png"));
    if (Model* model = stage.addChild(Model::create("input"))) model->run(playClip(0, 0.1f));
}

void addSkeletons(Node& stage, const Value& document, std::string_view file) {
    // Local to the call, so no skeleton of an earlier input can be found.
    SkeletonCache cache;
    cache.addFile(file);
    // The names come from the input itself, so the search asks for what the file claims to hold.
    // The movements 0 to 2 are tried however many there are.
    for (const auto& entry : document["skeletons"].asDictionary()) {
        for (int movement = 0; movement < 3; ++movement) {
            Skeleton* skeleton = stage.addChild(make<Skeleton>(cache.find(entry.first)));
            skeleton->setSpeedScale(6);
            skeleton->play(movement);
        }
    }
}

void addLayout(Node& stage, const Value& document) {
    Widget* root = stage.addChild(LayoutReader().widgetFromJsonFile("input"));
    if (!root) return;
    for (const auto& entry : document["timelines"].asDictionary()) root->playTimeline(entry.first);
    // The copy is not put on the stage; making it is the whole purpose.
    root->clone();
}

void addFromDocument(Node& stage, const Value& document, std::string_view file) {
    if (document.isNull()) return;
    // A temporary, so the frames of one input do not mix with those of the next.
    FrameCache().addSheet(file);
    if (ParticleDescription::parse(document)) stage.addChild(ParticleSystem::create(document));
    addSkeletons(stage, document, file);
    addLayout(stage, document);
}

void addLabel(Node& stage, std::string_view bytes) {
    // Without a font there is no label. The text has digits, a space and a line break, so that
    // spacing and a second line are laid out too.
    if (const FontPtr font = parseBitmapFont(bytes, "fonts/"))
        stage.addChild(make<Label>("0123 456\n789+x", font, TextAlign::Left));
}

}  // namespace

// libFuzzer calls this once, before the first input, so the window and scene are shared by all
// inputs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Written before all else, since most readers below open the input by name and not from
    // memory.
    inputFolder().write("input", bytes);
    Node& stage = *director().getRunningScene();

    readPvr(bytes);
    for (const char* kind : {".png", ".jpg", ".ogg", ".mp3"}) isWholeFile(kind, bytes);
    addModels(stage);
    // The same bytes are tried as a property list and as JSON; a document that is null adds
    // nothing.
    addFromDocument(stage, parsePropertyList(bytes), "input.xml");
    addFromDocument(stage, parseJson(bytes), "input");
    addLabel(stage, bytes);

    if (!stage.getChildren().empty()) {
        // Only inputs that put something on the stage pay for the steps and the drawing. The stage
        // is emptied afterwards, so that each input starts from the same scene.
        for (int i = 0; i < 4; ++i) director().step();
        director().draw();
        stage.removeAllChildren();
    }
    director().step();
    return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t capacity);

// Changing bytes at random seldom leaves a text well formed, so half the changes make one number extreme instead.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t capacity,
                                               unsigned seed) {
    constexpr std::string_view kNumeric = "-.0123456789";
    constexpr std::string_view kExtremes[] = {"0",    "-1",    "9",          "1e-42",       "1e-9", "10000",
                                              "1e30", "-1e30", "2147483647", "-2147483648", "nan"};
    std::minstd_rand random(seed);
    std::string text(data, data + size);
    // The search starts anywhere from 0 to size; the + 1 also keeps an empty input from dividing
    // by zero.
    const std::size_t digit = text.find_first_of(kNumeric, random() % (size + 1));
    if (random() % 2 == 0 || digit == std::string::npos) return LLVMFuzzerMutate(data, size, capacity);
    // Widens the find to the whole run: in "a":-12.5} a hit on the 2 replaces all of -12.5. If the
    // run begins the text, npos + 1 wraps to 0; if it ends the text, the huge count is cut to what
    // is left.
    const std::size_t start = text.find_last_not_of(kNumeric, digit) + 1;
    text.replace(start, text.find_first_not_of(kNumeric, digit) - start, kExtremes[random() % std::size(kExtremes)]);
    // The new number may be longer than the old, so the copy stops at the capacity. The result is
    // the new size.
    return text.copy(reinterpret_cast<char*>(data), capacity);
}
