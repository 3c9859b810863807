/*
 * Reads a score line by line and turns it into voices with notes timed in seconds. Bars are first
 * stored as spans of pulses on the staff of the chords or of the latest voice. Notes are made only
 * in finish, when all lines are known, so chords may be written below the voices that use them,
 * and the last tempo and swing hold for the whole piece. A faulty score throws std::runtime_error.
 */
#include "assets/sound/tool/score.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "assets/sound/tool/harmony.h"

namespace tessa {
namespace {

// Notes that sound together begin this far apart, as under a player's fingers.
constexpr double kSpread = 0.009;

// Every usual division of a beat is a whole number of pulses.
constexpr int kPulsesPerBeat = 48;

// A chord, or what a voice plays, in pulses.
struct Span {
    // The start belongs to the span and the end does not, so a span ends on the pulse where the
    // next begins.
    int start = 0;
    int end = 0;
    std::string name;
};

struct Staff {
    std::vector<Span> spans;
    int length = 0;
};

struct WrittenVoice {
    Voice voice;
    int lowest = pitchOf("C4");
    Staff staff;
};

std::vector<std::string> split(const std::string& text, char separator) {
    std::istringstream stream(text);
    std::vector<std::string> pieces;
    for (std::string piece; std::getline(stream, piece, separator);) {
        // Empty pieces are dropped, so repeated spaces and doubled separators do no harm.
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

double numberIn(const std::string& word) {
    std::istringstream stream(word);
    double number = 0;
    // The word must be used up to its end, so "12x" is refused.
    require(stream >> number && stream.eof(), "not a number: " + word);
    return number;
}

class ScoreReader {
public:
    void readLine(const std::string& line) {
        if (line.empty() || line.starts_with('#')) return;
        if (!line.starts_with(' ')) return readHeading(split(line, ' '));
        require(staff_ != nullptr, "bars without a voice: " + line);
        for (const std::string& bar : split(line, '|')) readBar(bar);
    }

    // To be called once, as it adds the notes to the stored voices.
    Score finish() {
        int length = chords_.length;
        for (const WrittenVoice& written : voices_) length = std::max(length, written.staff.length);
        for (WrittenVoice& written : voices_) {
            // A shorter voice is repeated to fill the longest staff: 2 bars go four times into 8,
            // while 3 bars are refused. The chords are not repeated.
            require(written.staff.length > 0 && length % written.staff.length == 0,
                    "the bars of a voice do not fill the piece");
            for (int offset = 0; offset < length; offset += written.staff.length) {
                for (const auto& [start, end, name] : written.staff.spans) {
                    addNotes(written, {start + offset, end + offset, name});
                }
            }
            score_.voices.push_back(written.voice);
        }
        score_.loops = !once_;
        // With "once" the given seconds replace the length counted from the bars, and the piece
        // does not loop.
        score_.length = once_.value_or(secondsAt(length));
        require(score_.length > 0, "the score is empty");
        return score_;
    }

private:
    void readHeading(const std::vector<std::string>& words) {
        const std::string& name = words.front();
        if (name == "voice") return readVoice(words);
        if (name == "chords") {
            staff_ = &chords_;
            return;
        }
        require(words.size() == 2, "expected one number after " + name);
        const double number = numberIn(words[1]);
        // A tempo of 0 or less falls through to the last branch and is reported as not a setting,
        // which keeps secondsAt from dividing by zero.
        if (name == "tempo" && number > 0) {
            tempo_ = number;
        } else if (name == "beats" && number >= 1) {
            // Bars already read keep the length they were given, while strengthAt uses the last
            // number for the whole piece, so this belongs above the bars.
            beats_ = static_cast<int>(number);
        } else if (name == "swing") {
            swing_ = number;
        } else if (name == "reverb") {
            score_.reverb = number;
        } else if (name == "loudness") {
            score_.loudness = number;
        } else {
            require(name == "once", "not a setting: " + name + ' ' + words[1]);
            once_ = number;
        }
    }

    void readVoice(const std::vector<std::string>& words) {
        // The word "voice" and the instrument make two, and each setting adds a pair, so a proper
        // line has an even number of words.
        require(words.size() % 2 == 0, "a voice needs an instrument, and each of its settings a value");
        // Growing the list may move the older voices and leave staff_ pointing at freed memory. It
        // is set again below before another bar is read.
        WrittenVoice& written = voices_.emplace_back();
        written.voice.instrument = &instrumentNamed(words[1]);
        for (std::size_t at = 2; at < words.size(); at += 2) {
            if (words[at] == "level") {
                written.voice.level = numberIn(words[at + 1]);
            } else if (words[at] == "pan") {
                written.voice.pan = numberIn(words[at + 1]);
            } else {
                require(words[at] == "from", "not a setting of a voice: " + words[at]);
                written.lowest = pitchOf(words[at + 1]);
            }
        }
        staff_ = &written.staff;
    }

    void readBar(const std::string& bar) {
        const std::vector<std::string> steps = split(bar, ' ');
        const auto count = static_cast<int>(steps.size());
        // In 4 beats, 8 steps pass with 24 pulses each, 3 steps fit no beat, and 20 fail the
        // second test as 192 is not a multiple of 20. An empty bar stops at the count, before any
        // division by it.
        const bool onTheBeats = count > 0 && (beats_ % count == 0 || count % beats_ == 0);
        require(onTheBeats && barPulses() % count == 0, "the steps do not fit the beats: " + bar);

        std::vector<Span>& spans = staff_->spans;
        for (const std::string& step : steps) {
            // A "-" opens no span, so the last one grows, even over a bar line. A rest is a span
            // too and can be held the same way.
            if (step != "-") spans.push_back({staff_->length, 0, step});
            require(!spans.empty(), "nothing to hold: " + bar);
            staff_->length += barPulses() / count;
            spans.back().end = staff_->length;
        }
    }

    void addNotes(WrittenVoice& written, const Span& span) const {
        if (span.name == ".") return;
        double delay = 0;
        const auto add = [&](int start, int end, int pitch) {
            written.voice.notes.push_back(
                {secondsAt(start) + delay, secondsAt(end) - secondsAt(start), pitch, strengthAt(start)});
        };
        for (const std::string& name : split(span.name, '+')) {
            if (name.size() > 1) {
                // Longer names are fixed pitches and need no chord; a single character is a step
                // of the chord sounding at the time.
                add(span.start, span.end, pitchOf(name));
            } else {
                // Chord spans follow one another from pulse 0 without gaps, so staying within
                // their length means that a chord is found for every pulse.
                require(span.end <= chords_.length, "no chord for the step " + name);
                for (const Span& chord : chords_.spans) {
                    const int start = std::max(span.start, chord.start);
                    const int end = std::min(span.end, chord.end);
                    // A step held across a change of chord is struck anew for each one: over two
                    // chords of 96 pulses, a step of 192 becomes two notes.
                    if (start < end) add(start, end, chordTone(chord.name, name.front(), written.lowest));
                }
            }
            delay += kSpread;
        }
    }

    int barPulses() const { return beats_ * kPulsesPerBeat; }

    double secondsAt(int pulse) const {
        // Places the pulse within its beat, from 0 to just under 2 halves. The first half is
        // stretched to end at the swing and the second fills the rest. At tempo 120 and swing 0.6,
        // pulse 72 is beat 1 plus 0.6, so 0.8 seconds.
        const double halves = 2.0 * (pulse % kPulsesPerBeat) / kPulsesPerBeat;
        const double swung = halves < 1 ? halves * swing_ : std::lerp(swing_, 1.0, halves - 1);
        return (pulse / kPulsesPerBeat + swung) * 60 / tempo_;
    }

    // A player leans on the first beat of a bar, and is lightest between the beats.
    double strengthAt(int pulse) const {
        if (pulse % barPulses() == 0) return 1;
        return pulse % kPulsesPerBeat == 0 ? 0.88 : 0.76;
    }

    Score score_;
    double tempo_ = 120;
    int beats_ = 4;
    // Where in the beat its second half begins; 0.5 is even.
    double swing_ = 0.5;
    std::optional<double> once_;
    Staff chords_;
    std::vector<WrittenVoice> voices_;
    Staff* staff_ = nullptr;  // where the next bars go
};

}  // namespace

Score readScore(std::istream& text) {
    ScoreReader reader;
    for (std::string line; std::getline(text, line);) reader.readLine(line);
    return reader.finish();
}

}  // namespace tessa
