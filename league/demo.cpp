/*
 * Builds a whole league in memory from fixed tables and one seeded generator, and returns it to
 * the caller without writing a file. For each row of the team table it appends a team record and
 * fills its fields, then walks the roster slots, making a player, storing it and linking its
 * record number to the slot. All random values come from the same generator in a fixed order, so
 * adding, dropping or moving a single draw changes what is built after it.
 */
#include "league/demo.h"

#include <array>
#include <string>
#include <string_view>

#include "league/tables.h"
#include "league/text.h"

namespace quorva {

namespace {

// A small fixed generator, so that the demo league is the same on every machine.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed) {}
  std::uint32_t next() {
    // Unsigned arithmetic wraps at 32 bits by definition, so every compiler gives the same
    // sequence. The lowest bits of such a generator repeat after very few steps, so the shift
    // drops eight of them and leaves a 24-bit value.
    state_ = state_ * 1664525u + 1013904223u;
    return state_ >> 8;
  }
  // Both ends are included: between(-12, 14) takes the remainder by 27, 0 to 26, and adds it to
  // -12. Needs lo <= hi; with hi = lo - 1 the divisor would be 0.
  int between(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint32_t>(hi - lo + 1)); }
  std::uint8_t byte() { return static_cast<std::uint8_t>(next() & 0xFF); }

 private:
  std::uint32_t state_;
};

struct DemoTeam {
  std::string_view city, nickname, abbreviation, stadium, coach;
};

constexpr std::array<DemoTeam, 30> Teams{{
    {"Harborview", "Gulls", "HBV", "Pier Field", "Walt Brennan"},
    {"Redmesa", "Scorpions", "RMS", "Canyon Bowl", "Luis Ortega"},
    {"Ironvale", "Forgers", "IRV", "Anvil Park", "Dale Kowalski"},
    {"Pinecrest", "Lumberjacks", "PNC", "Timber Stadium", "Gus Halvorsen"},
    {"Silverlake", "Herons", "SLK", "Shoreline Dome", "Martin Achebe"},
    {"Stonebridge", "Masons", "STB", "Keystone Field", "Ray Delacroix"},
    {"Westhollow", "Owls", "WHO", "Hollow Grounds", "Ted Marsh"},
    {"Copperton", "Miners", "CPT", "Shaft Stadium", "Hank Pruitt"},
    {"Blue Rapids", "Otters", "BLR", "Riverside Park", "Curtis Lamb"},
    {"Fairhaven", "Sailors", "FHV", "Anchor Field", "Owen Gallagher"},
    {"Granite Falls", "Rams", "GRF", "Cascade Bowl", "Milo Petrakis"},
    {"Sunport", "Flares", "SNP", "Solar Dome", "Andre Whitfield"},
    {"Oakridge", "Acorns", "OKR", "Grove Stadium", "Bill Sorensen"},
    {"Northgate", "Wardens", "NGT", "Gatehouse Field", "Ezra Coleman"},
    {"Marrow Bay", "Sharks", "MRB", "Tidewater Park", "Sam Oduya"},
    {"Cedar Plains", "Bison", "CDP", "Prairie Bowl", "Frank Lindqvist"},
    {"Ashford", "Knights", "ASH", "Castle Field", "Victor Reyes"},
    {"Dunmore", "Highlanders", "DUN", "Moor Stadium", "Angus McLeod"},
    {"Eastport", "Mariners", "EPT", "Lighthouse Dome", "Chris Tanaka"},
    {"Kettle Hill", "Brewers", "KTH", "Copper Pot Park", "Joe Wozniak"},
    {"Lakemont", "Loons", "LKM", "Lakefront Field", "Paul Fontaine"},
    {"Millbrook", "Grinders", "MLB", "Millstone Bowl", "Roy Hartley"},
    {"New Tarrow", "Titans", "NTR", "Colossus Dome", "Leon Abernathy"},
    {"Port Selene", "Comets", "PSL", "Orbit Stadium", "Ivan Petrov"},
    {"Quarry Hill", "Cutters", "QRH", "Bedrock Field", "Nate Sullivan"},
    {"Rosewood", "Thorns", "RSW", "Garden Park", "Eli Montgomery"},
    {"Saltmarsh", "Crabs", "SLT", "Marsh Bowl", "Hugo Bergstrom"},
    {"Thornbury", "Wolves", "THB", "Den Stadium", "Karl Obermann"},
    {"Valley Forge", "Smiths", "VLF", "Hearth Field", "Dean Castillo"},
    {"Windmere", "Gales", "WDM", "Windward Dome", "Felix Navarro"},
}};

constexpr std::array<std::string_view, 40> FirstNames{
    "John",   "Mike",    "Dave",     "Chris",  "Tom",     "Steve",  "Jim",   "Bob",     "Tony",   "Greg",
    "Mark",   "Paul",    "Eric",     "Kevin",  "Brian",   "Scott",  "Gary",  "Larry",   "Jeff",   "Ron",
    "Andre",  "Marcus",  "Darnell",  "Tyrone", "Reggie",  "Lamar",  "Dwayne", "Curtis", "Terrell", "Jamal",
    "Bernard", "Cornelius", "Maximilian", "Alessandro", "Nikolai", "Rashad", "Dmitri", "Joaquin", "Emmett", "Wade"};

constexpr std::array<std::string_view, 48> LastNames{
    "Smith",    "Johnson",  "Williams", "Brown",    "Jones",     "Miller",       "Davis",     "Wilson",
    "Anderson", "Taylor",   "Thomas",   "Moore",    "Martin",    "Jackson",      "Thompson",  "White",
    "Harris",   "Clark",    "Lewis",    "Robinson", "Walker",    "Young",        "Allen",     "King",
    "Wright",   "Scott",    "Green",    "Baker",    "Adams",     "Nelson",       "Hill",      "Campbell",
    "Mitchell", "Roberts",  "Carter",   "Phillips", "Evans",     "Turner",       "Torres",    "Parker",
    "Collins",  "Edwards",  "Stewart",  "Morris",   "Vanderbilt", "Christiansen", "Montgomery", "Okonkwo"};

// What each position is good at, in display order SP, AC, AG, ST, HA, EN, IN, DI.
struct Profile {
  std::string_view position;
  Ratings base;
  // Both ends are included. Positions may share or overlap ranges, as TE and WR do, so a number is
  // checked against the whole team and not just against the position.
  int jerseyLo, jerseyHi;
};

constexpr std::array<Profile, 15> Profiles{{
    {"QB", {50, 72, 55, 45, 60, 55, 70, 60}, 1, 19},
    {"HB", {74, 55, 72, 55, 60, 62, 50, 55}, 20, 49},
    {"FB", {58, 50, 55, 70, 58, 62, 48, 55}, 30, 49},
    {"TE", {58, 52, 55, 66, 68, 60, 50, 55}, 80, 89},
    {"WR", {76, 60, 70, 45, 72, 58, 52, 55}, 80, 89},
    {"C", {40, 45, 45, 75, 48, 65, 55, 60}, 50, 79},
    {"G", {40, 45, 45, 77, 48, 65, 50, 58}, 60, 79},
    {"T", {42, 45, 46, 78, 48, 64, 50, 58}, 60, 79},
    {"DT", {45, 48, 50, 76, 45, 62, 52, 58}, 90, 99},
    {"DE", {58, 50, 60, 70, 45, 62, 52, 58}, 90, 99},
    {"LB", {60, 55, 62, 66, 52, 64, 60, 60}, 50, 59},
    {"S", {68, 60, 66, 55, 58, 60, 62, 58}, 20, 49},
    {"CB", {74, 62, 72, 48, 62, 60, 58, 58}, 20, 49},
    {"K", {40, 74, 45, 50, 40, 50, 55, 70}, 1, 19},
    {"P", {40, 70, 45, 50, 40, 50, 55, 72}, 1, 19},
}};

// The positions of the assigned slots 1 to 34; slots 35 to 45 are free.
constexpr std::array<std::string_view, 34> AssignedSlots{
    "QB", "QB", "HB", "HB", "FB", "FB", "TE", "TE", "WR", "WR", "WR", "WR", "C", "C", "G", "G", "T",
    "T",  "T",  "DT", "DT", "DE", "DE", "LB", "LB", "LB", "LB", "CB", "CB", "CB", "S",  "S", "K", "P"};

// Entry 0 belongs to slot 35 and the last entry to slot 45, so the table must grow with the number
// of roster slots.
constexpr std::array<std::string_view, 11> FreeSlots{"QB", "HB", "WR", "TE", "G",  "T",
                                                     "DE", "LB", "CB", "S",  "WR"};

const Profile& profileOf(std::string_view position) {
  for (const auto& p : Profiles)
    if (p.position == position) return p;
  // An unknown position gets the QB profile. Each abbreviation in the two slot tables has a
  // profile of its own, so keep them in step when adding one.
  return Profiles[0];
}

// Takes an int so that the limits apply before the value is narrowed to a byte; a sum of 100
// becomes 99, and 0 or less becomes 1.
std::uint8_t clampRating(int v) { return static_cast<std::uint8_t>(v < 1 ? 1 : (v > 99 ? 99 : v)); }

// Fills the whole field: text that is too long is cut, and shorter text is followed by zeros. Text
// as long as the field leaves no zero at its end.
void setText(TeamRecord& t, TextField f, std::string_view text) {
  auto field = t.field(f);
  for (std::size_t k = 0; k < field.size(); ++k)
    field[k] = k < text.size() ? static_cast<std::uint8_t>(text[k]) : 0;
}

// Bytes that hold no marker, so that the scan finds exactly the thirty teams.
std::string filler(Dice& dice, int length) {
  // The marker starts with a capital T, so without that letter none can begin in these bytes, not
  // even one that would run on into the record behind them.
  std::string out;
  for (int k = 0; k < length; ++k) {
    char c = static_cast<char>(dice.byte());
    if (c == 'T') c = 't';
    out.push_back(c);
  }
  return out;
}

}  // namespace

LeagueBuilder demoLeague() {
  Dice dice(1994);
  LeagueBuilder league;
  league.setLead("DEMO LEAGUE FILE\x1a" + filler(dice, 63));
  // Drawn once, so the same 37 bytes follow each team record.
  league.setGap(filler(dice, 37));

  for (const auto& demo : Teams) {
    const int i = league.addTeam(demo.city);
    TeamRecord& t = league.team(i);
    // Bytes the editor does not interpret carry data of their own.
    for (std::size_t off : {0, 1, 2, 3, 4}) t.setU8(off, dice.byte());
    // Offsets 5 to 8 are passed over because they hold the marker: the scan places a record's
    // start five bytes before it. Overwriting them would hide the team from the scan.
    for (std::size_t off = 9; off < 17; ++off) t.setU8(off, dice.byte());
    for (std::size_t off = 20; off < 23; ++off) t.setU8(off, dice.byte());
    for (std::size_t off = 118; off < 155; ++off) t.setU8(off, static_cast<std::uint8_t>(dice.between(0, 40)));
    for (std::size_t off = 245; off < 249; ++off) t.setU8(off, dice.byte());
    setText(t, TeamRecord::Nickname, demo.nickname);
    setText(t, TeamRecord::Abbreviation, demo.abbreviation);
    setText(t, TeamRecord::Stadium, demo.stadium);
    setText(t, TeamRecord::Coach, demo.coach);
    t.setCity(static_cast<std::uint8_t>(dice.between(2, 44)));
    t.setSurface(static_cast<std::uint8_t>(dice.between(0, 2)));
    t.setOwnership(i <= 2 ? 1 : 0);
    for (int part = 0; part < 5; ++part)
      for (int c = 0; c < 3; ++c)
        t.setColour(static_cast<UniformPart>(part), c, static_cast<std::uint8_t>(dice.between(0, 63)));

    // Starts empty for each team, so numbers are kept apart within a team but may repeat between
    // teams.
    bool usedJersey[256] = {};
    for (int s = 1; s <= RosterSlots; ++s) {
      const bool assigned = s <= 34;
      // The draw is made for free slots only, and one in four of them stays empty on average.
      if (!assigned && dice.between(0, 3) == 0) continue;  // some free slots stay empty
      // Slots 31 to 34 are the two S, the K and the P; each is left empty about one time in ten,
      // so a team can lack a kicker.
      if (assigned && s > 30 && dice.between(0, 9) == 0) continue;
      const auto position = assigned ? AssignedSlots[static_cast<std::size_t>(s - 1)]
                                     : FreeSlots[static_cast<std::size_t>(s - 35)];
      const Profile& profile = profileOf(position);
      Ratings actual{}, potential{};
      // One shift for the whole player, so that his ratings rise or fall together; the smaller
      // draw below then varies each rating by itself.
      const int quality = dice.between(-12, 14);
      for (std::size_t r = 0; r < 8; ++r) {
        actual[r] = clampRating(profile.base[r] + quality + dice.between(-8, 8));
        // Starts from the clamped actual rating, so potential is never below it. A CB with base
        // speed 74, quality 14 and a draw of 6 has 94; a further 12 gives 106, stored as 99.
        potential[r] = clampRating(actual[r] + dice.between(0, 15));
      }
      const auto first = FirstNames[dice.next() % FirstNames.size()];
      const auto last = LastNames[dice.next() % LastNames.size()];
      // Only one draw stands in this call. C++ leaves the order of evaluating arguments open, so a
      // second one here could give different leagues on different compilers.
      PlayerRecord p = makePlayer(first, last, position, static_cast<std::uint8_t>(dice.between(0, 14)), actual,
                                  potential);
      p.setU8(0, dice.byte());
      p.setU8(1, dice.byte());
      p.setU8(4, dice.byte());
      p.setU8(5, dice.byte());
      // True for one player in 25 on average. Only then are bytes 2 and 3 set here, which is why
      // the fills above step over them.
      if (dice.between(0, 24) == 0) {  // a few injured players
        p.setU8(2, static_cast<std::uint8_t>(dice.between(1, 6)));
        p.setU8(3, static_cast<std::uint8_t>(dice.between(0, 3)));
      }
      // The player must be stored first, as the slot refers to him by the record number returned
      // here. Numbers run on from one team to the next.
      const int n = league.addPlayer(p);
      int jersey = dice.between(profile.jerseyLo, profile.jerseyHi);
      // A taken number moves up by one and wraps inside the position's range: for a QB, 19 is
      // followed by 1 + 19 % 19 = 1. The widest range has 30 numbers, so 100 tries reach a free
      // one if there is any; otherwise the number is shared.
      for (int tries = 0; usedJersey[jersey] && tries < 100; ++tries)
        jersey = profile.jerseyLo + (jersey - profile.jerseyLo + 1) % (profile.jerseyHi - profile.jerseyLo + 1);
      usedJersey[jersey] = true;
      league.assign(i, s, n, static_cast<std::uint8_t>(jersey));
    }
  }
  return league;
}

}  // namespace quorva
