// The default-name rule of model objects: a prefix, "0" below 10, and the first number from 1 that taken()
// does not report; N01 ... N09, N10.
#pragma once

#include <string>

template <class Taken> std::wstring FirstFreeName(const std::wstring& prefix, Taken taken) {
    for (long long n = 1;; ++n) {
        std::wstring candidate = prefix + (n < 10 ? L"0" : L"") + std::to_wstring(n);
        if (!taken(candidate))
            return candidate;
    }
}
