#pragma once

// A crash of a release build writes no core file: the process's memory holds the user's readings
// and notes, and a core file would leave a copy of them wherever the system collects them. It also
// keeps other processes of the same user from attaching to read that memory. Debug builds keep core
// files for the developer. Called first thing in every program's main().
void forbidCoreDumpsInRelease();
