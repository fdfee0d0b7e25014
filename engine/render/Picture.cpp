/*
 * Keeps the frames of loaded sheets by name and turns names into pictures. `addSheet` fills the
 * map that `find` reads. `findPicture` looks there before it loads a file, so a frame hides a file
 * of the same name.
 */
#include "engine/render/Picture.h"

#include "engine/base/Assets.h"
#include "engine/base/Service.h"
#include "engine/base/Value.h"

namespace engine {

void FrameCache::addSheet(std::string_view file) {
    if (const auto known = _sheets.find(file); known != _sheets.end()) return textures().reuse(known->second);
    // The entry is made before the sheet is read, so an unusable file is remembered too, and later
    // calls do not read it again.
    RefPtr<Texture>& texture = _sheets[std::string(file)];
    const Value sheet = readPropertyList(file);
    if (!sheet["texture"].isString()) return reportMissing(file, "not a sheet");
    texture = textures().load(folderOf(file) + sheet["texture"].asString());
    if (!texture) return;
    const Rect whole{{}, texture->size()};
    for (const auto& [name, frame] : sheet["frames"].asDictionary()) {
        const Rect rect = frame.asRect();
        // Both corners must lie within: on a texture 100 wide, a frame at 90 that is 20 wide ends
        // at 110 and is left out.
        if (rect.size.x > 0 && rect.size.y > 0 && whole.contains(rect.origin) && whole.contains(rect.end())) {
            _frames[name] = {texture, rect};
        } else {
            reportMissing(file, "a frame lies outside the texture");
        }
    }
}

void FrameCache::readAhead(std::string_view file) const {
    if (_sheets.contains(file)) return;
    const Value sheet = readPropertyList(file);
    if (sheet["texture"].isString()) textures().readAhead(folderOf(file) + sheet["texture"].asString());
}

Picture FrameCache::find(std::string_view name) const {
    const auto frame = _frames.find(name);
    if (frame == _frames.end()) return {};
    textures().reuse(frame->second.texture);
    return frame->second;
}

FrameCache& frames() {
    return service<FrameCache>();
}

Picture findPicture(std::string_view name) {
    if (name.empty()) return {};
    if (Picture frame = frames().find(name)) return frame;
    return Picture::whole(textures().load(name));
}

}  // namespace engine
