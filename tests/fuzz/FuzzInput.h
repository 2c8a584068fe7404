#pragma once
// Reads fuzzer bytes as the parts of one test input; past the end, zeros.

#include <cstddef>
#include <cstdint>
#include <string>

class FuzzInput {
public:
    FuzzInput(const uint8_t *data, size_t size) : Data(data), Size(size) {}
    uint8_t Byte() { return Pos < Size ? Data[Pos++] : 0; }
    uint32_t Word() {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k)
            v = (v << 8) | Byte();
        return v;
    }
    // Up to n bytes, fewer when the input ends.
    std::string Bytes(size_t n) {
        n = Pos + n > Size ? Size - Pos : n;
        std::string s(reinterpret_cast<const char *>(Data + Pos), n);
        Pos += n;
        return s;
    }
    std::string Rest() { return Bytes(Size - Pos); }
    bool AtEnd() const { return Pos >= Size; }

private:
    const uint8_t *Data;
    size_t Size;
    size_t Pos = 0;
};

// Every syntax code the codecs know, the part syntaxes and a few they do not.
inline int32_t PickSyntax(uint8_t b) {
    static const int32_t codes[] = {1,  2,  3,  4,  5,  6,  64, 65, 66, 67,  68,  69,  70,  71,  72, 73,
                                    74, 75, 76, 77, 193, 194, 195, 196, 197, 198, 0, 7, 78, 199};
    return codes[b % (sizeof codes / sizeof codes[0])];
}
