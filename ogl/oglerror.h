// The one OpenGL error check: reads one pending GL error and, when there is
// one, writes "OpneGL Err [label]" and its text to the error file. Callers
// report a non-zero answer as a record without a box.
#pragma once

unsigned OglGetError(const char* label);
