#pragma once

/// For the file with a program's main. The QML engine keeps its objects on a heap that the leak checker cannot
/// see into, so all that they point to looks lost. What our own code allocates is still checked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6Qml\nleak:libQt6Quick\nleak:QArrayData::\nleak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
