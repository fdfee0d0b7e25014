#include "engine/model/ModelCache.h"

#include "engine/base/Assets.h"
#include "engine/base/Service.h"

namespace engine {
namespace {

template <class Content>
std::optional<Content> readWith(std::optional<Content> (*parse)(std::string_view), std::string_view file) {
    const std::optional<std::string> bytes = readAsset(file);
    std::optional<Content> content = bytes ? parse(*bytes) : std::nullopt;
    if (!content) reportMissing(file, "malformed");
    return content;
}

}  // namespace

SharedModel::SharedModel(const ModelFile& file)
    : joints(file.joints), texture(file.texture ? Texture::create(*file.texture) : nullptr) {
    for (const Geometry& shape : file.shapes) meshes.emplace_back(Mesh::create(shape));
}

std::shared_ptr<const SharedModel> ModelCache::load(std::string_view file) {
    if (const auto known = _models.find(file); known != _models.end()) return known->second;
    const auto content = readWith(file.ends_with(".obj") ? parseObj : parseBinaryGltf, file);
    return _models[std::string(file)] = content ? std::make_shared<SharedModel>(*content) : nullptr;
}

Texture* ModelCache::loadTexture(std::string_view file) {
    if (const auto known = _textures.find(file); known != _textures.end()) return known->second;
    const auto image = readWith(decodeImage, file);
    return _textures[std::string(file)] = image ? Texture::create(*image) : nullptr;
}

ModelCache& models() {
    return service<ModelCache>();
}

}  // namespace engine
