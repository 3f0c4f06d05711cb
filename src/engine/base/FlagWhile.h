#pragma once

#include <utility>

namespace orvale {

/// While one lives, a flag holds `value`; as it goes, the flag takes back what it held before, so that such scopes
/// nest. Typically the flag is a thread's own, read by code that the scope's work calls.
class FlagWhile {
public:
    explicit FlagWhile(bool& flag, bool value = true) : _flag(flag), _was(std::exchange(flag, value)) {}
    ~FlagWhile() { _flag = _was; }
    FlagWhile(const FlagWhile&) = delete;
    FlagWhile& operator=(const FlagWhile&) = delete;

private:
    bool& _flag;
    bool _was;
};

}  // namespace orvale
