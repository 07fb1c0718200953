#pragma once
// What the audio runtime throws: bank loads that fail.
#include <stdexcept>

namespace engine::audio {

class AudioException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BankLoadException : public AudioException {
 public:
  using AudioException::AudioException;
};

}  // namespace engine::audio
