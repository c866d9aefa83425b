/*
 * Reads text off a screenshot by giving an enlarged, usually black-on-white copy of one box to the
 * tesseract program, and matches what comes back against phrases. Read cuts and prepares the box,
 * looks its fingerprint up among earlier results, and starts the OCR only for a picture not met
 * before. The words it returns carry boxes in the screen's own pixels. The phrase helpers compare
 * text after Plain has evened out case and punctuation, and Reads also forgives a wrong letter per
 * word.
 */
#include "tests/programs/eyes/reading.h"

#include <cstdio>
#include <map>
#include <sstream>
#include <tuple>

namespace {

// The weights add up to 10, so white stays 255. Yellow (255, 255, 0) gives 229 and counts as light
// ink below, while pure red gives 76 and counts as dark.
int Luminance(Rgb c) { return (c.r * 3 + c.g * 6 + c.b) / 10; }

/// Black letters on white, blown up.
Picture Prepare(const Picture& part, const ReadOptions& options) {
    // Read divides by the same clamped scale to get back to screen pixels, so the two must change
    // together.
    const int s = std::max(1, options.scale);
    Picture out{part.width * s, part.height * s, {}};
    out.rgb.resize(size_t(out.width) * out.height * 3);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            Rgb c = part.At(x / s, y / s);
            // Ink of either kind comes out black and all else white; with any other setting the
            // colours pass unchanged.
            int l = Luminance(c);
            Rgb o = c;
            if (options.ink == Ink::Light)
                o = l > 170 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
            else if (options.ink == Ink::Dark)
                o = l < 110 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
            uint8_t* p = &out.rgb[3 * (size_t(y) * out.width + x)];
            p[0] = uint8_t(o.r), p[1] = uint8_t(o.g), p[2] = uint8_t(o.b);
        }
    return out;
}

/// FNV-1a over what the OCR would be given and where: the same ink in the same place reads the
/// same.
uint64_t Fingerprint(const Picture& prepared, Box box, const ReadOptions& options) {
    uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](uint64_t value) { hash = (hash ^ value) * 1099511628211ull; };
    // Layout and whitelist alter the reading without altering a pixel, so they are mixed in by
    // hand. A new option of that kind has to join them, or results read under other settings would
    // be returned.
    for (int value : {box.left, box.top, box.right, box.bottom, options.scale, options.layout})
        mix(uint64_t(value));
    for (char c : options.only)
        mix(uint64_t(c));
    for (uint8_t byte : prepared.rgb)
        mix(byte);
    return hash;
}

// A pipe that can't be opened gives an empty string, just like a command that prints nothing.
std::string Run(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t got;
        while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            output.append(buffer, got);
        pclose(pipe);
    }
    return output;
}

}  // namespace

std::string Line::Text() const {
    std::string text;
    for (const Word& word : words)
        text += (text.empty() ? "" : " ") + word.text;
    return text;
}

std::vector<Line> Read(const Picture& screen, Box box, const ReadOptions& options,
                       const std::string& workFolder) {
    // Clipping comes first because the word boxes are later offset from this corner.
    box = screen.Clip(box);
    if (box.Width() < 4 || box.Height() < 4)
        return {};
    // The panels and the till's words stand still for many looks; the OCR is slow on a busy
    // machine, so what was read once is remembered.
    static std::map<uint64_t, std::vector<Line>> read;
    const Picture prepared = Prepare(screen.Cut(box), options);
    const uint64_t fingerprint = Fingerprint(prepared, box, options);
    if (auto known = read.find(fingerprint); known != read.end())
        return known->second;
    // The name is fixed, so each new reading overwrites the last picture in the folder.
    const std::string file = workFolder + "/read.ppm";
    // Nothing is remembered on this path, so the next look at the same picture tries again.
    if (!prepared.SavePpm(file))
        return {};
    std::string command = "tesseract " + file + " - --psm " + std::to_string(options.layout);
    if (!options.only.empty())
        command += " -c tessedit_char_whitelist='" + options.only + "'";
    std::istringstream tsv(Run(command + " tsv 2>/dev/null"));

    // Columns: level page block paragraph line word left top width height confidence text.
    std::map<std::tuple<int, int, int>, Line> lines;
    std::string row;
    // The first row holds the column titles.
    std::getline(tsv, row);
    while (std::getline(tsv, row)) {
        std::istringstream cells(row);
        int level, page, block, paragraph, line, word, left, top, width, height;
        float confidence;
        std::string text;
        if (!(cells >> level >> page >> block >> paragraph >> line >> word >> left >> top >>
              width >> height >> confidence))
            continue;
        // Takes the rest of the row, so a text with blanks in it stays whole.
        std::getline(cells >> std::ws, text);
        // Level 5 rows are single words; the lower levels describe the page, blocks, paragraphs
        // and lines around them.
        if (level != 5 || text.empty() || confidence < 20)
            continue;
        const int s = std::max(1, options.scale);
        // With scale 3 and a box starting at 200, a word found at 30 with width 12 spans 210 to
        // 214 on the screen.
        Word read{text,
                  {box.left + left / s, box.top + top / s, box.left + (left + width) / s,
                   box.top + (top + height) / s},
                  confidence};
        // Line numbers start again in each paragraph and paragraph numbers in each block, so all
        // three are needed to tell lines apart.
        Line& into = lines[{block, paragraph, line}];
        into.box = into.words.empty() ? read.box
                                      : Box{std::min(into.box.left, read.box.left),
                                            std::min(into.box.top, read.box.top),
                                            std::max(into.box.right, read.box.right),
                                            std::max(into.box.bottom, read.box.bottom)};
        into.words.push_back(read);
    }
    std::vector<Line> result;
    for (auto& [key, line] : lines)
        result.push_back(std::move(line));
    return read[fingerprint] = result;
}

// Lower-cases the text and turns each run of other characters into one space, with none at either
// end: "-- Pay, NOW!" becomes "pay now". The signs kept are those found in prices, fractions and
// times.
std::string Plain(std::string_view text) {
    std::string plain;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '$' || c == '.' || c == '/' ||
            c == ':')
            plain += char(std::tolower(static_cast<unsigned char>(c)));
        else if (!plain.empty() && plain.back() != ' ')
            plain += ' ';
    }
    while (!plain.empty() && plain.back() == ' ')
        plain.pop_back();
    return plain;
}

// Matches inside words too, so "pay" is found in "payment"; an empty phrase is found in
// everything.
bool Says(std::string_view text, std::string_view phrase) {
    return Plain(text).find(Plain(phrase)) != std::string::npos;
}

namespace {

std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string plain = Plain(text);
    for (size_t at = 0; at < plain.size();) {
        const size_t end = std::min(plain.find(' ', at), plain.size());
        words.push_back(plain.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

}  // namespace

// Allows one letter replaced, added or missing: "seve" matches "serve". Words that are both under
// three letters must agree exactly, since one letter is too much of them.
bool NearlyEqual(const std::string& a, const std::string& b) {
    if (a == b)
        return true;
    if (std::max(a.size(), b.size()) < 3 || a.size() + 1 < b.size() || b.size() + 1 < a.size())
        return false;
    const std::string& shorter = a.size() <= b.size() ? a : b;
    const std::string& longer = a.size() <= b.size() ? b : a;
    size_t i = 0, j = 0;
    bool differed = false;
    while (i < shorter.size() && j < longer.size()) {
        if (shorter[i] == longer[j]) {
            ++i, ++j;
            continue;
        }
        // The exchange returns the earlier state, so the second mismatch ends the comparison.
        if (std::exchange(differed, true))
            return false;
        // For equal lengths the letter was replaced and both sides move on; otherwise the longer
        // word has an extra letter and only it moves.
        if (shorter.size() == longer.size())
            ++i;
        ++j;
    }
    // Without a mismatch, all that can be left over is one last letter of the longer word, as in
    // "serv" and "serve".
    return !differed || (i == shorter.size() && j == longer.size());
}

bool Reads(std::string_view text, std::string_view phrase) {
    if (Says(text, phrase))
        return true;
    const std::vector<std::string> words = WordsOf(text);
    const std::vector<std::string> wanted = WordsOf(phrase);
    if (wanted.empty() || words.size() < wanted.size())
        return false;
    // Slides the phrase along the text word by word, each word with its own allowance: "the
    // counter" fits "go to the countcr now" from the third word.
    for (size_t start = 0; start + wanted.size() <= words.size(); ++start) {
        size_t k = 0;
        while (k < wanted.size() && NearlyEqual(words[start + k], wanted[k]))
            ++k;
        if (k == wanted.size())
            return true;
    }
    return false;
}

// The pointers lead into `lines`, which must outlive them unchanged.
std::vector<const Line*> LinesSaying(const std::vector<Line>& lines, std::string_view phrase) {
    std::vector<const Line*> found;
    for (const Line& line : lines)
        if (Says(line.Text(), phrase))
            found.push_back(&line);
    return found;
}

// Compares whole words, so unlike Says it doesn't find "pay" in "payment", though "Pay!" still
// matches.
std::vector<Word> WordsSaying(const std::vector<Line>& lines, std::string_view word) {
    std::vector<Word> found;
    for (const Line& line : lines)
        for (const Word& w : line.words)
            if (Plain(w.text) == Plain(word))
                found.push_back(w);
    return found;
}

// Reads the amount after the first dollar sign, or gives -1 if there is no sign or no digit
// follows it. "$3.07" gives 307.
int CentsIn(std::string_view text) {
    size_t dollar = text.find('$');
    if (dollar == std::string_view::npos)
        return -1;
    int whole = 0, digits = 0;
    size_t i = dollar + 1;
    while (i < text.size() && (text[i] == ' '))
        ++i;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits)
        whole = whole * 10 + (text[i] - '0');
    if (digits == 0)
        return -1;
    int cents = 0;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        // The place goes 10, 1, 0, so "$12,5" gives 1250 and a third decimal is ignored.
        int place = 10;
        for (++i; i < text.size() && place > 0 && std::isdigit(static_cast<unsigned char>(text[i]));
             ++i, place /= 10)
            cents += (text[i] - '0') * place;
    }
    return whole * 100 + cents;
}
