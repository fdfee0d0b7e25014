// skyrend-gallery: draws the package's models, skeletons and pictures where the commands on standard input put them,
// so that they can be looked at as the engine draws them. Points are design units from the bottom left.
//
//   window W H                                  first: the window, and a design size the same
//   backdrop R G B                              a flat colour behind everything
//   model FILE X Y SCALE RX RY RZ TIME [TEXTURE]  at that time of its clip
//   skeleton FILE NAME MOVEMENT X Y SCALE TIME  TIME seconds into the movement
//   picture NAME X Y SCALE                      a frame of a loaded sheet, or a file
//   sheet FILE                                  loads a sheet
//   shot FILE                                   draws, writes a PNG and empties the scene
#include <iostream>
#include <sstream>

#include "engine/base/Assets.h"
#include "engine/model/Model.h"
#include "engine/skeleton/Skeleton.h"
#include "support/rig/Rig.h"

using namespace engine;

namespace {

Node* model(std::istream& words) {
    std::string file, texture;
    Vec2 at;
    float scale, time;
    Vec3 turn;
    words >> file >> at.x >> at.y >> scale >> turn.x >> turn.y >> turn.z >> time;
    if (!words.eof()) words >> std::ws;
    if (!words.eof()) words >> texture;
    Model* model = Model::create(file, texture);
    if (!model) throw std::runtime_error("cannot read " + file);
    model->setPosition(at), model->setScale(scale), model->setRotation3D(turn), model->setClipTime(time);
    return model;
}

Node* skeleton(std::istream& words) {
    std::string file, name, movement;
    Vec2 at;
    float scale, time;
    words >> file >> name >> movement >> at.x >> at.y >> scale >> time;
    skeletons().addFile(file);
    Skeleton* skeleton = Skeleton::create(name);
    skeleton->setPosition(at), skeleton->setScale(scale);
    skeleton->play(movement);
    skeleton->update(time);
    skeleton->stop();
    return skeleton;
}

Node* picture(std::istream& words) {
    std::string name;
    Vec2 at;
    float scale;
    words >> name >> at.x >> at.y >> scale;
    Sprite* sprite = Sprite::create(name);
    sprite->setPosition(at), sprite->setScale(scale);
    return sprite;
}

}  // namespace

int main() try {
    Rig rig;
    setAssetFolders({builtAssetFolder()});
    Scene* scene = nullptr;
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream words(line);
        std::string command;
        if (!(words >> command)) continue;
        if (command == "window") {
            Vec2 size;
            words >> size.x >> size.y;
            rig.openWindow(size);
            director().setDesignResolution(size);
            director().pushScene(scene = Scene::create());
            rig.step();
        } else if (!scene) {
            throw std::runtime_error("open the window first");
        } else if (command == "backdrop") {
            glm::ivec3 colour;
            words >> colour.r >> colour.g >> colour.b;
            scene->addChild(
                ColorLayer::create(Color{std::uint8_t(colour.r), std::uint8_t(colour.g), std::uint8_t(colour.b)}, 255),
                -1);
        } else if (command == "model") {
            scene->addChild(model(words));
        } else if (command == "skeleton") {
            scene->addChild(skeleton(words));
        } else if (command == "picture") {
            scene->addChild(picture(words));
        } else if (command == "sheet") {
            std::string file;
            words >> file;
            frames().addSheet(file);
        } else if (command == "shot") {
            std::string file;
            words >> file;
            Rig::screenshot().savePng(file);
            scene->removeAllChildren();
        } else {
            throw std::runtime_error("unknown command: " + command);
        }
        if (words.fail()) throw std::runtime_error("malformed: " + line);
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
