#pragma once
// What the audio runtime throws: look-ups by path that find nothing, bank loads that fail,
// and any call a test has made fail (AudioRuntime::FailCall).
#include <stdexcept>
#include <string>

namespace engine::audio {

class AudioException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An event, bus, volume channel or event parameter that no loaded bank has.
class NotFoundException : public AudioException {
 public:
  using AudioException::AudioException;
};

class BankLoadException : public AudioException {
 public:
  using AudioException::AudioException;
};

}  // namespace engine::audio
