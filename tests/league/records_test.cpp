/*
 * Pins the byte layout of the records: values are set through the named accessors and looked up
 * with u8 at fixed offsets, so a shifted field fails even when its setter and getter agree.
 */
#include <gtest/gtest.h>

#include "league/records.h"

namespace quorva {
namespace {

TEST(Records, SixteenBitWordsAreLittleEndianAndSigned) {
  TeamRecord t;
  // -2 is 0xFFFE, low byte first. Slot s starts at 155 + 2 * (s - 1), which puts slot 45 at 243.
  t.setSlot(1, -2);
  EXPECT_EQ(t.u8(155), 0xFE);
  EXPECT_EQ(t.u8(156), 0xFF);
  t.setSlot(45, 0x1234);
  EXPECT_EQ(t.u8(243), 0x34);
  EXPECT_EQ(t.u8(244), 0x12);
  EXPECT_EQ(t.slot(45), 0x1234);
  EXPECT_EQ(t.slot(1), -2);
}

TEST(Records, SlotValueNamesPlayerRecordOrEmpty) {
  struct Case {
    std::int16_t value;
    std::optional<int> player;
  };
  // The player number is the value less 99, so 32767 gives 32668; anything below 100 is an empty
  // slot.
  for (const Case& c : {Case{99, std::nullopt}, Case{100, 1}, Case{0, std::nullopt}, Case{-5, std::nullopt},
                        Case{-32768, std::nullopt}, Case{32767, 32668}}) {
    EXPECT_EQ(slotPlayerNumber(c.value), c.player) << "slot value " << c.value;
  }
}

TEST(Records, FieldsLieWhereTheFilesKeepThem) {
  TeamRecord t;
  t.setJersey(1, 12);
  t.setColour(UniformPart::DarkPants, 2, 63);
  t.setCity(44);
  EXPECT_EQ(t.u8(249), 12);
  EXPECT_EQ(t.u8(37), 63);
  EXPECT_EQ(t.u8(17), 44);

  RosterRecord r;
  r.setSlot(1, 100);
  r.setJersey(45, 7);
  EXPECT_EQ(r.u8(10), 100);
  EXPECT_EQ(r.u8(148), 7);

  PlayerRecord p;
  // 2835 is 0x0B13, stored as 0x13 and then 0x0B.
  p.setPositionCode(2835);
  EXPECT_EQ(p.u8(23), 0x13);
  EXPECT_EQ(p.u8(24), 0x0B);
  p.setRating(RatingKind::Actual, 0, 75);     // SP
  p.setRating(RatingKind::Potential, 7, 33);  // DI
  EXPECT_EQ(p.u8(20), 75);
  EXPECT_EQ(p.u8(8), 33);
  p.setU8(3, 1);
  EXPECT_TRUE(p.injured());
  p.heal();
  EXPECT_FALSE(p.injured());
}

}  // namespace
}  // namespace quorva
