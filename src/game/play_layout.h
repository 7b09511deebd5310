// The layout of the play field's fixed arrays in c_MyApp: the pools of shot, enemy and spark
// records and the points of the exhaust trail, with the fields of a record and of a point.
#pragma once

// Every pool holds 101 records of 10 floats; element 0 of a record is 0 while it is free.
constexpr int kPoolRecords = 101;
constexpr int kRecordSize = 10;
constexpr int kRecordInUse = 0;
// The floats of a pool's array; the records use the first kPoolRecords * kRecordSize.
constexpr int kPoolLength = 1024;
static_assert(kPoolRecords * kRecordSize <= kPoolLength);

// Shot record.
enum ShotField { kShotLive = 0, kShotX = 1, kShotY = 2, kShotVX = 3, kShotVY = 4, kShotHue = 5 };

// Enemy record. While the enemy falls, kEnemyTargetY holds its fall speed.
enum EnemyField {
  kEnemyKind = 0,
  kEnemyX = 1,
  kEnemyY = 2,
  kEnemyTargetX = 3,
  kEnemyTargetY = 4,
  kEnemySpareTimer = 5,
  kEnemyMoveTimer = 6,
  kEnemyWobbleAngle = 7,
  kEnemyWobbleSpeed = 8,
  kEnemyHit = 9,
};
constexpr int kEnemyFallSpeed = kEnemyTargetY;

// Spark record.
enum SparkField {
  kSparkLive = 0,
  kSparkX = 1,
  kSparkY = 2,
  kSparkVX = 3,
  kSparkVY = 4,
  kSparkRed = 5,
  kSparkGreen = 6,
  kSparkBlue = 7,
  kSparkAlpha = 8,
};

static_assert(kShotLive == kRecordInUse && kEnemyKind == kRecordInUse &&
              kSparkLive == kRecordInUse);
static_assert(kShotHue < kRecordSize && kEnemyHit < kRecordSize && kSparkAlpha < kRecordSize);

// Record `index` of a pool, for reading (const) or writing.
template <class Float>
Float* PoolRecord(Float* pool, int index) {
  return pool + index * kRecordSize;
}

// The trail: points 4 floats apart; the last point is the ship.
constexpr int kTrailPoints = 501;
constexpr int kTrailStride = 4;
enum TrailField { kTrailX = 0, kTrailY = 1, kTrailHue = 2 };
constexpr int kShipPoint = kTrailPoints - 1;
// The floats of the trail's array; the points use the first kTrailPoints * kTrailStride.
constexpr int kTrailLength = 2048;
static_assert(kTrailHue < kTrailStride && kTrailPoints * kTrailStride <= kTrailLength);

// Point `index` of the trail, for reading (const) or writing.
template <class Float>
Float* TrailPoint(Float* trail, int index) {
  return trail + index * kTrailStride;
}

// The trail is drawn in segments between every second point, from trailFirstSegment up to the
// ship: segment s runs from point TrailSegmentPoint(s) to point TrailSegmentPoint(s + 1), and
// the last one ends at the ship. The segments' first points catch falling enemies (the ship's
// own point is tested as the ship).
constexpr int kLastTrailSegment = 50;
constexpr int TrailSegmentPoint(int segment) {
  return kShipPoint - 2 * (kLastTrailSegment + 1 - segment);
}
static_assert(TrailSegmentPoint(kLastTrailSegment + 1) == kShipPoint);
static_assert(TrailSegmentPoint(0) >= 0);
