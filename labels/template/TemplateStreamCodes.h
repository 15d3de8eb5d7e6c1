#pragma once

namespace zimbrel {

// The value tags and object flags of the binary component stream.
enum class StreamValue : unsigned char {
    Null = 0,
    List = 1,
    Int8 = 2,
    Int16 = 3,
    Int32 = 4,
    Extended = 5,
    String = 6,
    Ident = 7,
    False = 8,
    True = 9,
    Binary = 10,
    Set = 11,
    LString = 12,
    Nil = 13,
    Collection = 14,
    Single = 15,
    Currency = 16,
    Date = 17,
    WString = 18,
    Int64 = 19,
    Utf8String = 20,
    Double = 21,
};

namespace streamFlag {
constexpr unsigned char prefix = 0xF0;
constexpr unsigned char inherited = 0x01;
constexpr unsigned char childPosition = 0x02;
constexpr unsigned char inlined = 0x04;
} // namespace streamFlag

constexpr char streamSignature[] = "TPF0";

} // namespace zimbrel
