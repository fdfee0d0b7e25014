// A picture is a rectangle of a texture: a whole file, or a frame of a sheet.
#pragma once

#include "engine/render/TextureCache.h"

namespace engine {

struct Picture {
    RefPtr<Texture> texture;
    Rect rect;  // in pixels from the texture's top left

    // All of a texture; empty for none.
    static Picture whole(Texture* texture) { return {texture, {{}, texture ? texture->size() : Vec2()}}; }

    Vec2 size() const { return rect.size; }
    explicit operator bool() const { return texture != nullptr; }
};

// The frames of all the sheets loaded so far, by name.
class FrameCache {
public:
    // Loads a sheet and the texture that it names, unless that has been done.
    void addSheet(std::string_view file);
    // Has the sheet's texture decoded ahead of `addSheet`.
    void readAhead(std::string_view file) const;
    // Empty if there is no such frame. Reports nothing.
    Picture find(std::string_view name) const;

private:
    std::map<std::string, RefPtr<Texture>, std::less<>> _sheets;
    std::map<std::string, Picture, std::less<>> _frames;
};

FrameCache& frames();

// The frame of that name, or else the file. If there is neither, that is reported and the picture is empty; an
// empty name simply gives an empty picture.
Picture findPicture(std::string_view name);

}  // namespace engine
