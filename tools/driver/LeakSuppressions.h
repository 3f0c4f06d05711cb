#pragma once

/// For the file with a program's main. The QML engine keeps its objects on a heap that the leak checker cannot
/// see into, so all that they point to looks lost. That includes the weak-pointer counts that Qt hangs on those
/// objects, whose stacks end inside Qt's core library. What our own code allocates is still checked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6Qml\nleak:libQt6Quick\nleak:QArrayData::\nleak:libfontconfig\nleak:ExternalRefCountData::"
           "getAndRef\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
