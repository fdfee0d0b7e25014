// Whether a picture or sound file holds all that its format says it holds. Their decoders take a file that was cut
// short for a whole one: a picture is padded with grey and a sound ends early, with no error.
#pragma once

#include <string_view>

namespace engine {

// Every chunk up to the closing one is there, each with its checksum right.
bool isWholePng(std::string_view bytes);
// It starts and ends with the markers that open and close a picture.
bool isWholeJpeg(std::string_view bytes);
// Every page is there, up to one that ends the stream, at the end of the file.
bool isWholeOgg(std::string_view bytes);
// Every frame is there to the end of the file, and as many as the leading information frame counts, if it has one.
bool isWholeMp3(std::string_view bytes);

// By the file's ending; one of another kind is taken to be whole.
bool isWholeFile(std::string_view name, std::string_view bytes);

}  // namespace engine
