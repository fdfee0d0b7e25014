// skyrend-drive: plays the game from commands on standard input, one a line, and answers each with a line of JSON.
// The commands are listed in docs/testing.md.
#include <CLI/CLI.hpp>
#include <iostream>
#include <map>
#include <sstream>

#include "host/desktop/Notices.h"
#include "support/Tables.h"
#include "support/drive/Reports.h"

using namespace engine;

namespace {

// Reads a command's line from left to right. Each read moves on, so commands must ask for their
// arguments in the order they are typed.
class Words {
public:
    explicit Words(const std::string& line) : _line(line) {}

    template <class T = std::string>
    T next() {
        T word{};
        // answer() turns this into an error reply, so commands need no checks of their own for
        // absent arguments.
        if (!(_line >> word)) throw std::runtime_error("an argument is missing or malformed");
        return word;
    }
    // Braces guarantee that x is read before y; the arguments of an ordinary call have no such
    // order.
    Vec2 point() { return {next<float>(), next<float>()}; }
    // Looks at the next character without taking it. At the end of the line the answer is false,
    // and a next() after it throws.
    bool startsWithNumber() {
        const int first = (_line >> std::ws).peek();
        return std::isdigit(first) || first == '-' || first == '.';
    }
    // Takes everything left, inner blanks included, for labels and file paths.
    std::string rest() {
        std::string text;
        std::getline(_line >> std::ws, text);
        return text;
    }

private:
    std::istringstream _line;
};

using Command = void (*)(Harness&, Words&, Json&);

// The form of the value picks its type: 1 is stored as an integer, true as a bool.
void setSetting(Harness& game, Words& words, Json&) {
    const std::string key = words.next();
    if (words.startsWithNumber()) return game.set(key, words.next<int>());
    const std::string truth = words.next();
    if (truth != "true" && truth != "false") throw std::runtime_error("a setting is an integer, true or false");
    game.set(key, truth == "true");
}

void give(Harness& game, Words& words, Json&) {
    // Read in a statement of its own, since the order in which a call's arguments are evaluated is
    // not fixed.
    const std::string itemId = words.next();
    game.give(itemId, words.next<int>());
}

void table(Harness&, Words& words, Json& json) {
    const auto rows = tableRows(words.next());
    if (!rows) throw std::runtime_error("no such table");
    json.field("rows", *rows);
}

// Words join the name until one looks like a number, which is the time limit: "Main Menu 5" waits
// for "Main Menu" with a limit of 5. Without a number, next() throws at the end of the line, which
// also ends the loop. Later words of a name therefore cannot begin with a digit, a minus or a
// point.
void until(Harness& game, Words& words, Json&) {
    // A name may have a blank in it.
    std::string name = words.next();
    while (!words.startsWithNumber()) name += ' ' + words.next();
    if (!game.until(name, words.next<double>())) throw std::runtime_error("the time ran out waiting for " + name);
}

// "tap 320 480" is a point, while a label is taken to the end of the line. A label that begins
// like a number would be read as a point.
void tap(Harness& game, Words& words, Json&) {
    words.startsWithNumber() ? game.tap(words.point()) : game.tap(words.rest());
}

// Takes either two integers, the stage id first, or the word expedition and one integer.
void battle(Harness& game, Words& words, Json&) {
    if (words.startsWithNumber()) {
        const int sceneId = words.next<int>();
        return game.startStage(sceneId, words.next<int>());
    }
    if (words.next() != "expedition") throw std::runtime_error("a battle is a stage id or expedition");
    game.startExpedition(words.next<int>());
}

void pilot(Harness& game, Words& words, Json&) {
    const std::string state = words.next();
    if (state != "on" && state != "off") throw std::runtime_error("the pilot is on or off");
    game.setPilot(state == "on");
}

void bench(Harness& game, Words& words, Json& json) {
    const int frames = words.next<int>();
    // Checked here because reportBenchmark relies on it.
    if (frames < 1) throw std::runtime_error("at least one frame is needed");
    reportBenchmark(json, game, frames);
}

// Commands that are accepted before the launch as well as after it.
const std::map<std::string, Command> kAnyTime = {
    {"clock", [](Harness& game, Words& words, Json&) { game.setClock(words.next()); }},
    {"set", setSetting},
    {"give", give},
    {"launch", [](Harness& game, Words&, Json&) { game.launch(); }},
    {"state", [](Harness& game, Words&, Json& json) { reportState(json, game); }},
    {"table", table},
    {"pilot", pilot},
};

// commandNamed refuses these until the game is launched.
const std::map<std::string, Command> kAfterLaunch = {
    {"wait", [](Harness& game, Words& words, Json&) { game.wait(words.next<double>()); }},
    {"until", until},
    {"tap", tap},
    {"down", [](Harness& game, Words& words, Json&) { game.down(words.point()); }},
    {"move", [](Harness& game, Words& words, Json&) { game.move(words.point()); }},
    {"up", [](Harness& game, Words& words, Json&) { game.up(words.point()); }},
    {"back", [](Harness& game, Words&, Json&) { game.back(); }},
    {"background", [](Harness& game, Words&, Json&) { game.background(); }},
    {"foreground", [](Harness& game, Words&, Json&) { game.foreground(); }},
    {"close", [](Harness& game, Words&, Json&) { game.close(); }},
    {"shot", [](Harness&, Words& words, Json&) { Rig::screenshot().savePng(words.rest()); }},
    {"tree", [](Harness&, Words&, Json& json) { reportTree(json); }},
    {"battle", battle},
    {"bench", bench},
};

// An unknown name is reported as such even before the launch, so a typing error is not mistaken
// for a command that came too early.
Command commandNamed(const std::string& name, const Harness& game) {
    if (kAnyTime.contains(name)) return kAnyTime.at(name);
    if (!kAfterLaunch.contains(name)) throw std::runtime_error("unknown command: " + name);
    if (!game.isLaunched()) throw std::runtime_error("the game has not been launched");
    return kAfterLaunch.at(name);
}

// The try covers the whole body, so a failing command costs one error reply and the session goes
// on. Whatever the command did to the game before it threw stays done.
std::string answer(Harness& game, const std::string& line) try {
    Words words(line);
    Json json;
    json.object([&] {
        // Written before the command runs, so a failure has to drop this object and start a new
        // one.
        json.field("ok", true);
        commandNamed(words.next(), game)(game, words, json);
    });
    // Copied, because text() only views the buffer of the local Json.
    return std::string(json.text());
} catch (const std::exception& error) {
    Json json;
    json.object([&] { json.field("ok", false), json.field("error", error.what()); });
    return std::string(json.text());
}

// The desktop host shows the game's toasts over the screen, a step after the game asks, so the shots show them too.
class Drive : public Harness {
public:
    using Harness::Harness;
    // The game's step comes first, as it may add calls. The loop then handles just the new ones
    // and leaves them in the list, where reportState still finds them.
    void step() override {
        Harness::step();
        for (; _callsSeen < calls.size(); ++_callsSeen) {
            const JavaCall& call = calls[_callsSeen];
            const auto* text = call.arguments.empty() ? nullptr : std::get_if<std::string>(&call.arguments.front());
            if (call.method == "showToast" && text) showToast(*text);
        }
    }

private:
    // An index into calls, which keeps a toast from being shown twice.
    std::size_t _callsSeen = 0;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App options("Plays Skyrend from commands on standard input, with no display.");
    std::string saveFolder;
    std::pair<int, int> size{640, 960};
    bool smooth = false;
    options.add_option("--save", saveFolder, "The folder of the save file")->required();
    // Both numbers, parted by an x, must lie from 64 to 4096.
    options.add_option("--size", size, "The window in pixels, such as 640x1386")
        ->delimiter('x')
        ->check(CLI::Range(64, 4096));
    options.add_flag("--smooth", smooth, "Multisample even on a software GL, as a graphics card does");
    CLI11_PARSE(options, argc, argv);

    // One game serves all the lines, so each command acts on the state the earlier ones left.
    Drive game(saveFolder, {size.first, size.second}, smooth);
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines get no answer. endl flushes each reply, so a program at the other end of a
        // pipe can wait for it before it sends the next command.
        if (line.find_first_not_of(" \t\r") != std::string::npos) std::cout << answer(game, line) << std::endl;
    }
}
