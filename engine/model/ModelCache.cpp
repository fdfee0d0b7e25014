#include "engine/model/ModelCache.h"

#include <algorithm>

#include "engine/base/Assets.h"
#include "engine/base/Service.h"
#include "engine/base/Workers.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

template <class Content>
std::optional<Content> readWith(std::optional<Content> (*parse)(std::string_view), std::string_view file) {
    const std::optional<std::string> bytes = readAsset(file);
    std::optional<Content> content = bytes ? parse(*bytes) : std::nullopt;
    if (!content) reportMissing(file, "malformed");
    return content;
}

auto parserOf(std::string_view file) {
    return file.ends_with(".obj") ? parseObj : parseBinaryGltf;
}

std::optional<Image> readEmbeddedTexture(std::string_view file) {
    const std::optional<std::string> bytes = readAsset(file);
    std::optional<ModelFile> content = bytes ? parseBinaryGltf(*bytes) : std::nullopt;
    return content ? std::move(content->texture) : std::nullopt;
}

std::optional<Image> readTexture(std::string_view file) {
    const std::optional<std::string> bytes = readAsset(file);
    return bytes ? decodeImage(*bytes) : std::nullopt;
}

}  // namespace

SharedModel::SharedModel(const ModelFile& file)
    : joints(file.joints), texture(file.texture ? Texture::create(*file.texture) : nullptr) {
    std::size_t corners = 0;
    for (const Geometry& shape : file.shapes) {
        meshes.emplace_back(Mesh::create(shape));
        if (meshes.back()) corners += shape.vertices.size();
    }
    // Joined, the parts must still fit one mesh's indices.
    if (std::ranges::count(meshes, nullptr) + 1 < std::ssize(meshes) && corners <= Geometry::kMostVertices) {
        shapes = file.shapes;
    }
}

// A model's texture makes way and is read back with the pictures of the screens that use it, which is why a battle
// makes each of its models once as it loads, before its first frame.
std::shared_ptr<const SharedModel> ModelCache::load(std::string_view file) {
    if (const auto known = _models.find(file); known != _models.end()) {
        if (known->second) textures().reuse(known->second->texture);
        return known->second;
    }
    std::optional<ModelFile> content;
    if (const auto ahead = _readingAhead.find(file); ahead != _readingAhead.end()) {
        content = ahead->second.take();
        _readingAhead.erase(ahead);
        if (!content) reportMissing(file, "malformed");
    } else {
        content = readWith(parserOf(file), file);
    }
    _read.emplace_back(file);
    auto model = content ? std::make_shared<SharedModel>(*content) : nullptr;
    if (model && model->texture) textures().adopt(file, model->texture, readEmbeddedTexture);
    return _models[std::string(file)] = model;
}

void ModelCache::readAhead(const std::string& file) {
    if (_models.contains(file) || _readingAhead.contains(file)) return;
    // The file is read here, where a missing one is reported, and only parsed on the other thread.
    _readingAhead[file] = workers().start(
        [parse = parserOf(file), bytes = readAsset(file)] { return bytes ? parse(*bytes) : std::nullopt; });
}

Texture* ModelCache::loadTexture(std::string_view file) {
    if (const auto known = _textures.find(file); known != _textures.end()) {
        textures().reuse(known->second);
        return known->second;
    }
    const auto image = readWith(decodeImage, file);
    _read.emplace_back(file);
    Texture* texture = _textures[std::string(file)] = image ? Texture::create(*image) : nullptr;
    if (texture) textures().adopt(file, texture, readTexture);
    return texture;
}

// The texture cache holds each texture too, for setting it aside.
void ModelCache::releaseUnused() {
    std::erase_if(_models, [](const auto& model) {
        if (model.second.use_count() > 1) return false;
        if (model.second) textures().forget(model.second->texture);
        return true;
    });
    std::erase_if(_textures, [](const auto& texture) {
        if (texture.second && !texture.second->isHeldOnlyBy(2)) return false;
        textures().forget(texture.second);
        return true;
    });
}

ModelCache& models() {
    return service<ModelCache>();
}

}  // namespace engine
