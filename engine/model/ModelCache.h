// What all the models of one file share, and the cache that reads each file once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Workers.h"
#include "engine/model/ModelFile.h"
#include "engine/render/Texture.h"

namespace engine {

struct SharedModel {
    explicit SharedModel(const ModelFile& file);

    std::vector<Joint> joints;
    std::vector<RefPtr<Mesh>> meshes;  // one for each joint; null where it only carries others
    // The meshes' triangles again, kept only where there are several that fit one mesh together, for a model to join
    // them in a pose that holds.
    std::vector<Geometry> shapes;
    RefPtr<Texture> texture;           // null for an .obj
};

class ModelCache {
public:
    // Both give null, and report it, if the file cannot be read.
    std::shared_ptr<const SharedModel> load(std::string_view file);
    // Parses the file, and decodes its texture, on a thread of its own, for `load` to take up.
    void readAhead(const std::string& file);
    // Unlike a picture, a model's texture is not premultiplied.
    Texture* loadTexture(std::string_view file);
    // How many models and textures it has read: a battle that reads one after its loading stalls a frame.
    int filesRead() const { return static_cast<int>(_read.size()); }
    // Their names, in the order read; a file let go of and read again is named again.
    const std::vector<std::string>& namesRead() const { return _read; }
    // How many it holds now.
    int filesHeld() const { return static_cast<int>(_models.size() + _textures.size()); }
    // Lets go of what no model uses, which is read again when next asked for.
    void releaseUnused();

private:
    std::map<std::string, std::shared_ptr<const SharedModel>, std::less<>> _models;
    std::map<std::string, Pending<std::optional<ModelFile>>, std::less<>> _readingAhead;
    std::map<std::string, RefPtr<Texture>, std::less<>> _textures;
    std::vector<std::string> _read;
};

ModelCache& models();

}  // namespace engine
