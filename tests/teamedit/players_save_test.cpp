// "&Save Player": where each field is stored, which bytes may change, and the saves that are
// refused or fail.
#include <filesystem>

#include "league/tables.h"
#include "tests/teamedit/players_fixture.h"

namespace quorva::test {
namespace {

// Offsets of team 2's record in the league file of smallLeague() (lead of 9, gaps of 4).
constexpr std::size_t Team2 = 9 + 294 + 4;
constexpr std::size_t Record2 = 51;  // player record 2 (Ann Lee) in the player file

std::string bytesOf(const std::string& file, std::size_t offset, std::size_t n) {
  return file.substr(offset, n);
}

// The offsets at which two byte strings of the same length differ.
std::vector<std::size_t> changedOffsets(const std::string& a, const std::string& b) {
  EXPECT_EQ(a.size(), b.size());
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) out.push_back(i);
  return out;
}

class PlayersSaveTest : public PlayersTest {
 protected:
  // Picks a position from the box's list, as the view does.
  void choosePosition(std::string_view abbreviation) {
    ui::Control& box = c("Combo1");
    host.focus(*players, box);
    box.listIndex = PositionPlace(PositionCode(abbreviation).value()).value();
    box.text = std::string(abbreviation);
    players->onClick(box);
  }
};

TEST_F(PlayersSaveTest, SaveStoresEachFieldWhereItBelongsAndRebuildsTheList) {
  open(smallLeague());
  select(3);
  retype(c("Text1", 0), U"Abcdefghijklmn");  // 14 letters
  retype(c("Text1", 1), U"Bobby");
  choosePosition("WR");
  retype(c("Text2"), U"99");
  retype(box(0), U"4");
  retype(box(1), U"250");  // actual SP, brought down to 100 when left
  retype(box(16), U"42");  // potential DI
  click("Command1");
  EXPECT_TRUE(host.messages.empty());

  const auto pyr = playerBytes();
  EXPECT_EQ(bytesOf(pyr, Record2 + 38, 13), "Abcdefghijklm");  // 13 letters, no NUL
  EXPECT_EQ(bytesOf(pyr, Record2 + 25, 13), std::string("Bobby\0       ", 13));
  EXPECT_EQ(bytesOf(pyr, Record2 + 23, 2), "\x10\x04");  // WR 1040
  EXPECT_EQ(pyr[Record2 + 22], 4);
  EXPECT_EQ(pyr[Record2 + 20], 100);                             // actual SP
  EXPECT_EQ(pyr[Record2 + 8], 42);                               // potential DI
  EXPECT_EQ(static_cast<unsigned char>(pyr[Record2 + 15]), 40);  // actual AG as it was
  EXPECT_EQ(static_cast<unsigned char>(leagueBytes()[Team2 + 248 + 3]), 99);

  EXPECT_EQ(c("List1").items[2], "Bobby Abcdefghijklm(WR)       ");
  EXPECT_EQ(c("List1").listIndex, 2);
  EXPECT_EQ(c("Text1", 0).text, "Abcdefghijklm");  // reloaded from the file
  EXPECT_EQ(c("Text2").text, " 99");
  EXPECT_EQ(box(1).text, " 100");
  EXPECT_EQ(state.league.TeamBuffer.jersey(3), 99);
  EXPECT_EQ(players->EditRecord.u8(22), 4);
}

TEST_F(PlayersSaveTest, NamesAreStoredInCodePage437) {
  open(smallLeague());
  retype(c("Text1", 0), U"M\u00fcller\u2591");
  click("Command1");
  EXPECT_EQ(bytesOf(playerBytes(), 38, 13), std::string("M\x81ller\xb0\0     ", 13));
  EXPECT_EQ(c("Text1", 0).text, "M\u00fcller\u2591");
}

TEST_F(PlayersSaveTest, AnEmptyPositionBoxStoresCodeZero) {
  auto b = smallLeague();
  b.player(2).setPositionCode(1);  // no position has code 1
  open(b);
  select(3);
  EXPECT_EQ(c("Combo1").text, "");
  EXPECT_EQ(c("Combo1").listIndex, -1);
  EXPECT_EQ(c("List1").items[2], "Ann Lee            ()         ");
  click("Command1");
  EXPECT_EQ(bytesOf(playerBytes(), Record2 + 23, 2), std::string("\0\0", 2));
  EXPECT_EQ(c("Combo1").text, "QB");
}

// A league whose records carry data in every byte the editor does not show, and names with NUL
// filler after their text.
LeagueBuilder noisyLeague() {
  LeagueBuilder b = smallLeague();
  std::uint8_t next = 0xA1;
  auto noise = [&](auto& record, std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k) record.setU8(k, next++);
  };
  PlayerRecord& p = b.player(1);
  noise(p, 0, 2);
  noise(p, 4, 6);
  for (std::size_t k = 38 + 5; k < 51; ++k) p.setU8(k, 0);  // "Smith", NUL filler
  p.setU8(38 + 8, 'X');                                     // and a stray byte after it
  TeamRecord& t = b.team(2);
  for (auto [from, to] : {std::pair{0, 5}, {9, 17}, {20, 23}, {38 + 7, 55}, {118, 155}, {245, 249}})
    noise(t, static_cast<std::size_t>(from), static_cast<std::size_t>(to));
  return b;
}

TEST_F(PlayersSaveTest, OnlyTheBytesOfTheEditedFieldsChange) {
  open(noisyLeague());
  const auto lge = leagueBytes();
  const auto pyr = playerBytes();

  retype(box(8), U"33");  // actual DI, offset 16
  retype(c("Text2"), U"13");
  click("Command1");
  EXPECT_EQ(changedOffsets(pyr, playerBytes()), std::vector<std::size_t>{16});
  EXPECT_EQ(changedOffsets(lge, leagueBytes()), std::vector<std::size_t>{Team2 + 248 + 1});

  const auto pyr2 = playerBytes();
  retype(c("Text1", 0), U"Smyth");
  click("Command1");
  EXPECT_EQ(changedOffsets(pyr2, playerBytes()),
            (std::vector<std::size_t>{38 + 2, 44, 45, 46, 47, 48, 49, 50}));
}

TEST_F(PlayersSaveTest, SaveWritesTheCurrentTeamWhateverTeamBufferHolds) {
  open(smallLeague());
  const auto lge = leagueBytes();
  state.league.ReadTeam(1);  // another screen read another team
  state.league.TeamBuffer.setU8(0, 0x55);
  retype(c("Text2"), U"44");
  click("Command1");
  EXPECT_EQ(changedOffsets(lge, leagueBytes()), std::vector<std::size_t>{Team2 + 248 + 1});
  EXPECT_EQ(FieldText(state.league.TeamBuffer.field(TeamRecord::Name)), "Dallas");
}

TEST_F(PlayersSaveTest, AFieldThatIsNotAStorableNumberRefusesTheSaveAndWritesNothing) {
  open(smallLeague());
  const auto lge = leagueBytes();
  const auto pyr = playerBytes();
  struct Case {
    std::string name;
    int index;
    std::string text;
    std::string message;
  };
  for (const Case& k : {
           Case{"Text2", -1, " 256",
                "The Number must be a whole number from 0 to 255. The player was not saved."},
           Case{"Text2", -1, "abc",
                "The Number must be a whole number from 0 to 255. The player was not saved."},
           Case{"Text2", -1, "",
                "The Number must be a whole number from 0 to 255. The player was not saved."},
           Case{"Text2", -1, "7.5",
                "The Number must be a whole number from 0 to 255. The player was not saved."},
           Case{"Text2", -1, "-1",
                "The Number must be a whole number from 0 to 255. The player was not saved."},
           Case{"Text3", 5, "9999",
                "The actual HA value must be a whole number from 0 to 255. The player was not saved."},
           Case{"Text3", 0, "1x",
                "The Yrs value must be a whole number from 0 to 255. The player was not saved."},
           Case{"Text1", 1, "\u20ac",
                "The first name holds a character that the player file cannot store. The player was not "
                "saved."},
       }) {
    ui::Control& field = c(k.name, k.index);
    const std::string was = field.text;
    field.text = k.text;  // as a paste or a view without focus events could leave it
    host.messages.clear();
    click("Command1");
    ASSERT_EQ(host.messages.size(), 1u) << k.text;
    EXPECT_EQ(host.messages[0].text, k.message);
    EXPECT_EQ(field.text, k.text);  // the edit stays on screen
    EXPECT_EQ(host.focused, &field) << k.text;
    EXPECT_EQ(leagueBytes(), lge) << k.text;
    EXPECT_EQ(playerBytes(), pyr) << k.text;
    field.text = was;
  }
  host.messages.clear();
  retype(c("Text2"), U"  8 ");  // blanks around a number are fine
  click("Command1");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(leagueBytes()[Team2 + 248 + 1], 8);
}

TEST_F(PlayersSaveTest, AWriteErrorIsShownAndNothingIsReportedSaved) {
  open(smallLeague(), 2, Access::ReadOnly);
  const auto lge = leagueBytes();
  const auto pyr = playerBytes();
  retype(box(1), U"55");
  click("Command1");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("Cannot write to"), std::string::npos) << host.messages[0].text;
  EXPECT_NE(host.messages[0].text.find("The player was not saved."), std::string::npos);
  EXPECT_EQ(box(1).text, "55");
  EXPECT_EQ(players->EditRecord.rating(RatingKind::Actual, 0), 75);
  EXPECT_EQ(leagueBytes(), lge);
  EXPECT_EQ(playerBytes(), pyr);
}

TEST_F(PlayersSaveTest, ATeamRecordThatNoLongerFitsItsFileIsRefusedBeforeThePlayerIsWritten) {
  open(smallLeague());
  const auto pyr = playerBytes();
  std::filesystem::resize_file(file(), Team2 + 200);
  retype(box(1), U"55");
  click("Command1");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].text.find("runs past the end of"), std::string::npos);
  EXPECT_EQ(playerBytes(), pyr);
}

}  // namespace
}  // namespace quorva::test
