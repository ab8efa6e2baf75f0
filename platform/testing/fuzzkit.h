// What every fuzz target shares: an offscreen application, a private working
// folder, message boxes answered from the input, and checks that stop the run
// so the fuzzer keeps the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace robotfuzz {

// Once per process, before the first input: the offscreen application, a
// fresh working folder of the process, the box answerer, and an abort in
// place of any exit a box's answer would cause.
void Init();

// At the start of every input: Init, then an empty working folder.
void Begin();

// The inputs of targets whose readers ask the user start with a head of
// kHeadSize control bytes; the file is the rest. The head's bytes are taken
// in order: a robot target's first one names the robot's kind, then each
// message box takes one for its answer. Byte b of a box offering n buttons
// answers its default button when b % (n + 1) is 0, else button b % (n + 1)
// in the order OK, Cancel, Abort, Retry, Ignore, Yes, No; a box past the
// head answers its default. So a head of zeros is a user who presses Enter.
constexpr size_t kHeadSize = 16;

// Begin, with the head of the input taken for the answers; answers the file.
std::string_view Begin(const uint8_t* data, size_t size);

// The head's next byte (0 once it is used up).
uint8_t TakeHeadByte();

// Writes the input as a file of the working folder and answers its name.
std::string WriteInput(const char* name, const uint8_t* data, size_t size);
std::string WriteInput(const char* name, std::string_view text);

// The file's bytes ("" when it cannot be read).
std::string ReadBytes(const std::string& name);

// Removes the files the last input left in the working folder.
void ClearFolder();

// A failed property: says which and aborts.
[[noreturn]] void Fail(const char* what, std::string_view detail = {});
inline void Check(bool ok, const char* what, std::string_view detail = {}) {
  if (!ok) Fail(what, detail);
}

// Lets queued window messages (posted closes, timers due) run.
void ProcessEvents();

}  // namespace robotfuzz
