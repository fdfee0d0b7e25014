#include "engine/model/ModelCache.h"

#include "engine/base/Assets.h"
#include "engine/base/Service.h"
#include "engine/base/Workers.h"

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

}  // namespace

SharedModel::SharedModel(const ModelFile& file)
    : joints(file.joints), texture(file.texture ? Texture::create(*file.texture) : nullptr) {
    for (const Geometry& shape : file.shapes) meshes.emplace_back(Mesh::create(shape));
}

std::shared_ptr<const SharedModel> ModelCache::load(std::string_view file) {
    if (const auto known = _models.find(file); known != _models.end()) return known->second;
    std::optional<ModelFile> content;
    if (const auto ahead = _readingAhead.find(file); ahead != _readingAhead.end()) {
        content = ahead->second.get();
        _readingAhead.erase(ahead);
        if (!content) reportMissing(file, "malformed");
    } else {
        content = readWith(parserOf(file), file);
    }
    ++_filesRead;
    return _models[std::string(file)] = content ? std::make_shared<SharedModel>(*content) : nullptr;
}

void ModelCache::readAhead(const std::string& file) {
    if (_models.contains(file) || _readingAhead.contains(file)) return;
    // The file is read here, where a missing one is reported, and only parsed on the other thread.
    _readingAhead[file] =
        startWorker([parse = parserOf(file), bytes = readAsset(file)] { return bytes ? parse(*bytes) : std::nullopt; });
}

Texture* ModelCache::loadTexture(std::string_view file) {
    if (const auto known = _textures.find(file); known != _textures.end()) return known->second;
    const auto image = readWith(decodeImage, file);
    ++_filesRead;
    return _textures[std::string(file)] = image ? Texture::create(*image) : nullptr;
}

void ModelCache::releaseUnused() {
    std::erase_if(_models, [](const auto& model) { return model.second.use_count() <= 1; });
    std::erase_if(_textures, [](const auto& texture) { return !texture.second || texture.second->isHeldOnce(); });
}

ModelCache& models() {
    return service<ModelCache>();
}

}  // namespace engine
