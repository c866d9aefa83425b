#pragma once

#include "tests/programs/eyes/picture.h"

#include <string>
#include <vector>

/// A word that the OCR read, with where it stands on the screen.
struct Word {
    std::string text;
    Box box;
    float confidence = 0;  ///< 0 to 100.
};

/// Words that the OCR put on one line, in reading order.
struct Line {
    std::vector<Word> words;
    Box box;

    std::string Text() const;
};

/// How to make the part of the screen plain for the OCR.
enum class Ink {
    AsItIs,
    Light,  ///< Light letters on a dark ground.
    Dark,   ///< Dark letters on a light ground.
};

struct ReadOptions {
    Ink ink = Ink::AsItIs;
    int scale = 1;     ///< Blown up this many times first: small letters read better.
    int layout = 3;    ///< Tesseract's page segmentation mode.
    std::string only;  ///< Characters to allow; empty for all.
};

/// Reads the text in `box` with tesseract, which runs in `workFolder`.
std::vector<Line> Read(const Picture& screen, Box box, const ReadOptions& options,
                       const std::string& workFolder);

/// Lower case, with everything but letters, digits, '$', '.', '/' and ':' taken out.
std::string Plain(std::string_view text);

/// Whether `text` holds `phrase`, compared plainly.
bool Says(std::string_view text, std::string_view phrase);

/// Whether two plain words differ by at most one letter changed, missing or added, where either has
/// three letters or more; shorter ones must be equal.
bool NearlyEqual(const std::string& a, const std::string& b);

/// Whether `text` holds `phrase` as the OCR may read it: word for word, each word right or, where
/// either has three letters or more, with one letter wrong, missing or added ("lake payments at he
/// counter" reads "take payments at the counter").
bool Reads(std::string_view text, std::string_view phrase);

/// The lines of `lines` that say `phrase`.
std::vector<const Line*> LinesSaying(const std::vector<Line>& lines, std::string_view phrase);

/// The words of `lines` that are `word`, compared plainly.
std::vector<Word> WordsSaying(const std::vector<Line>& lines, std::string_view word);

/// An amount of money as the till writes it ("$94.5"), in cents; -1 when there is none.
int CentsIn(std::string_view text);
