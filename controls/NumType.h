#pragma once
// Value types of the numeric edit: how an integer code is shown in its unit
// and how typed text is turned back into a code. Plain functions, so that
// every type is tested without a widget; CNumEdit holds the fields and calls
// them. Out-of-limit entries show "Out of Range" through ShowMessage.

#include <optional>
#include <string>

// The type codes owners pass to CNumEdit::SetType.
inline constexpr int NUMTYPE_DELAY_MS = 0;        // K480 delay in ms
inline constexpr int NUMTYPE_DELAY_M = 1;         // K480 delay as metres
inline constexpr int NUMTYPE_DELAY_FT = 2;        // K480 delay as feet
inline constexpr int NUMTYPE_INT = 4;             // plain integer (EQ band Hz)
inline constexpr int NUMTYPE_ATTACK = 5;          // compressor attack index, ms
inline constexpr int NUMTYPE_RELEASE = 6;         // release index; the owner writes the text
inline constexpr int NUMTYPE_BW_FINE = 7;         // bandwidth index, 0.01 octave
inline constexpr int NUMTYPE_HPF_FREQ = 8;        // high-pass Hz
inline constexpr int NUMTYPE_LPF_FREQ = 9;        // low-pass Hz
inline constexpr int NUMTYPE_SCALED = 10;         // code * step - offset
inline constexpr int NUMTYPE_Q_FINE = 11;         // bandwidth index shown as Q, fine table
inline constexpr int NUMTYPE_DELAY_MS_SHORT = 12; // K360/K240 delay in ms
inline constexpr int NUMTYPE_DELAY_M_SHORT = 13;  // K360/K240 delay as metres
inline constexpr int NUMTYPE_DELAY_FT_SHORT = 14; // K360/K240 delay as feet
inline constexpr int NUMTYPE_Q_COARSE = 15;       // bandwidth index shown as Q, coarse table
inline constexpr int NUMTYPE_BW_COARSE = 16;      // bandwidth index, 0.05 octave
inline constexpr int NUMTYPE_SLOPE = 17;          // crossover slope index, dB/octave
inline constexpr int NUMTYPE_RATIO = 18;          // compressor ratio index

// What the conversions read from the edit.
struct NumFields {
    int value = 0;        // the code
    int minimum = 0;
    int maximum = 0;
    double step = 0.0;    // scaled type
    double offset = 0.0;  // scaled type
    int temperature = 0;  // degrees Celsius, metre and feet types
};

// The text of f.value by the type's display rule; nothing for a type without
// one (the text is then left as it is).
std::optional<std::string> NumTypeText(int type, const NumFields& f);

// What the reading on loss of focus decided.
struct NumEntry {
    enum class Action {
        None,  // nothing is stored
        Take,  // value := code, without rewriting the text or a notice
        Store, // value := code, rewrite the text, send the change notice
        Restore, // the text is none of the type's values: keep the code and
                 // show its text again, with no notice
    };
    Action action = Action::None;
    int code = 0;
    bool clearModified = false;
};

// The reading on loss of focus: limits the number read from the text (with
// "Out of Range" for each correction) and decides what to store. `modified`
// is the edit's modified flag.
NumEntry NumTypeEntry(int type, const NumFields& f, const std::string& text, bool modified);

// The quiet re-reading of GetValue: the new code, or nothing to keep the old
// one. Shows a message only where the type's rule says so.
std::optional<int> NumTypeReread(int type, const NumFields& f, const std::string& text);

// The leading decimal number of a text (0 when there is none); characters
// after it are ignored. Not locale-dependent.
double ReadLeadingNumber(const std::string& text);
// The leading integer, limited to the int range.
int ReadLeadingInteger(const std::string& text);
