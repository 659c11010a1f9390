/*
 * Turns a finished Site into the tables that are written beside the map's other content.
 * WriteTables has one function collect the rows of each table and writes the result under the
 * site's path. Most rows start from Pose, which reads the final ground height, so the Site must be
 * fully built by then. Distances along the track are counted as in Track, where those of a closed
 * course run past its length and wrap around.
 */
#include "bake/maps/tables.h"

#include <glm/common.hpp>

namespace zav::bake {
namespace {

constexpr float kBikeHeight = 0.5f;  // A bike's origin, just above its rest height.
constexpr float kTopSpeed = 120;     // km/h
constexpr float kBraking = 65;  // Loss of (km/h) squared for each unit; about half of what brakes can do.
constexpr int kGridPlaces = 8;
constexpr float kGridSpacing = 3.4f;

float Rounded(float value) { return std::round(value * 100) / 100; }

Table::Cells Pose(const Site& site, Vec2 place, float yaw, float lift, Table::Cells more = {}) {
  const Vec3 position = site.OnGround(place) + kUp * lift;
  // Position and yaw go in front of the caller's cells, rounded to hundredths.
  more.insert(more.begin(),
              {{"position", Print(glm::round(position * 100.0f) / 100.0f)}, {"yaw", Print(Rounded(yaw))}});
  return more;
}

// Evenly spaced distances from the start line: up to the finish on an open track, or just short of it.
std::vector<float> Stations(const Track& track, float spacing) {
  // The spacing is stretched to fit a whole number of steps: 1000 at a spacing of 12 gives 83
  // steps of 12.05. A closed track drops the last station, which would fall on the first again.
  const int count = RoundToInt((track.finish - track.start) / spacing);
  std::vector<float> distances;
  for (int i = 0; i < count + !track.closed; ++i)
    distances.push_back(Lerp(track.start, track.finish, 1.0f * i / count));
  return distances;
}

float SpeedLimitAt(const Track& track, float distance) {
  const Section section = track.At(distance);
  float limit = kTopSpeed;
  // The speed grows with the root of the radius, as for a constant sideways pull. A radius of 34
  // allows 58 on soil and 48 on tarmac.
  if (section.curvature != 0)
    limit = std::min(limit, Lerp(10, 8.2f, section.tarmac) / std::sqrt(std::abs(section.curvature)));
  // Nobody can steer in the air, so a crest just before a bend is taken with the wheels down.
  const float crest =
      (2 * section.level - track.At(distance - 10).level - track.At(distance + 10).level) / 100;
  // Within 10 of an open track's ends At clamps one of the neighbouring points, and the level
  // would seem to bend where it does not.
  const bool inside = track.closed || (distance > 10 && distance < track.length - 10);
  if (inside && crest > 0 && track.At(distance + 30).curvature != 0)
    limit = std::min(limit, 7.5f / std::sqrt(crest));
  for (const Jump& jump : track.jumps) {
    // Repeat makes a point just before the foot almost a whole lap past it, so the limit starts at
    // the foot and ends at the ramp's length plus the jump's.
    const float into = Repeat(distance - jump.foot, track.length);
    if (into < jump.RampLength() + jump.length) limit = std::min(limit, jump.AdvisedSpeed());
  }
  return limit;
}

float AdvisedSpeed(const Track& track, float distance) {
  float speed = kTopSpeed;
  // Each limit ahead is turned into the speed from which a rider can still brake down to it. A
  // limit of 50 that lies 60 ahead allows the root of 2500 + 65 * 60, which is 80 here. At 200
  // ahead even a limit of 38 allows more than kTopSpeed, so looking further would hardly matter.
  for (float ahead = 0; ahead < 200; ahead += 2) {
    speed =
        std::min(speed, std::sqrt(std::pow(SpeedLimitAt(track, distance + ahead), 2.0f) + kBraking * ahead));
  }
  return std::round(speed);
}

Table Line(const Site& site, const Track& track) {
  Table table;
  const std::vector<float> distances = Stations(track, 12);
  for (const float distance : distances) {
    const Section section = track.At(distance);
    // The points that a rider heads for from the ramp until he lands.
    constexpr float kLookAhead = 36;
    // The flag holds from the end of the ramp. A jump with its foot at 100, a ramp of 10 and a
    // length of 20 flags 110 to 166. Whoops never set it.
    const bool past_jump = std::ranges::any_of(track.jumps, [&](const Jump& jump) {
      return jump.kind != JumpKind::kWhoops &&
             Repeat(distance - jump.foot - jump.RampLength(), track.length) < jump.length + kLookAhead;
    });
    table.Add(Pose(site, section.place, section.yaw(), 0,
                   {{"width", Print(Rounded(2 * section.half_width))},
                    {"speed", Print(AdvisedSpeed(track, distance))},
                    {"jump", past_jump ? "1" : "0"}}));
  }
  return table;
}

Table Ends(const Site& site, const Track& track) {
  Table table;
  // Both yaws follow the direction of the track, so the first end faces along it and the second
  // faces out of it.
  for (const Section& end : {track.At(0), track.At(track.length)}) {
    table.Add(Pose(site, end.place, end.yaw(), 0, {{"width", Print(2 * end.half_width)}}));
  }
  return table;
}

// Riders come back to a gate after a fall, so none stands on a jump or too close before one.
float OffJumps(const Track& track, float distance) {
  for (const Jump& jump : track.jumps) {
    constexpr float kRunUp = 18;
    // The stretch to avoid begins 18 before the foot, and a gate inside it moves to the nearer
    // end. With the foot at 200 and a total length of 42 it spans 182 to 242: 205 goes back to
    // 182, and 220 goes on to 242.
    const float into = Repeat(distance - jump.foot + kRunUp, track.length),
                whole = jump.TotalLength() + kRunUp;
    if (into < whole) return into < whole / 2 ? distance - into : distance - into + whole;
  }
  return distance;
}

Table Gates(const Site& site, const Track& track) {
  Table table;
  const int count = track.markup.Get("gates", RoundToInt((track.finish - track.start) / 100));
  float previous = track.start;
  for (int i = 1; i <= count; ++i) {
    const float distance =
        i == count ? track.finish : OffJumps(track, Lerp(track.start, track.finish, 1.0f * i / count));
    // OffJumps can push neighbouring gates together, even onto the same spot, so one that lands
    // within 40 of the last kept gate or of the finish is dropped. The gate at the finish is
    // exempt and stays exactly there.
    if (i < count && (distance - previous < 40 || track.finish - distance < 40)) continue;
    previous = distance;
    const Section section = track.At(distance);
    table.Add(Pose(site, section.place, section.yaw(), 0,
                   {{"width", Print(Rounded(2 * section.half_width))}, {"last", i == count ? "1" : "0"}}));
  }
  return table;
}

Table Grid(const Site& site, const Track& track) {
  Table table;
  const Section section = track.At(track.start - kGateSetBack - 3.5f);
  // A narrow track squeezes the row. At a width of 19 the bikes stand 2.4 apart and the outermost
  // 8.3 from the centre line, inside the edge at 9.5.
  const float spacing = std::min(kGridSpacing, 2 * section.half_width / kGridPlaces);
  for (int i = 0; i < kGridPlaces; ++i) {
    table.Add(
        Pose(site, section.Beside((i - (kGridPlaces - 1) / 2.0f) * spacing), section.yaw(), kBikeHeight));
  }
  return table;
}

Table Spots(const Site& site) {
  const Track& track = site.course();
  std::map<std::string, Table::Cells> spots;
  const auto on_track = [&](const char* name, float distance) {
    spots[name] = Pose(site, track.At(distance).place, track.At(distance).yaw(), 0);
  };
  // The spawn and the starter look at each other, so both places must be known before either pose
  // is made.
  const Vec2 spawn = track.At(track.start - 45).place, starter = StarterPlace(track),
             greeter = GreeterPlace(track);
  spots["Spawn"] = Pose(site, spawn, YawOf(starter - spawn), kBikeHeight);
  spots["Character"] = Pose(site, starter, YawOf(spawn - starter), 0);
  spots["EndCharacter"] = Pose(site, greeter, track.At(track.finish).yaw() + 90, 0);
  on_track("Gate", track.start - kGateSetBack);
  on_track("Start", track.start);
  on_track("Finish", track.finish);
  for (const Markup* spot : site.markup.Children("Spot")) {
    spot->AllowOnly("name at yaw lift");
    // A <Spot> with one of the names above replaces that entry. The map also sorts the rows by
    // name.
    spots[spot->Get("name")] =
        Pose(site, spot->Get<Vec2>("at"), spot->Get("yaw", 0.0f), spot->Get("lift", kBikeHeight));
  }
  Table table;
  for (auto& [name, cells] : spots) {
    cells.insert(cells.begin(), {"name", name});
    table.Add(cells);
  }
  return table;
}

Table Coins(const Site& site) {
  Table table;
  for (const Markup* row : site.markup.Children("Coins")) {
    row->AllowOnly("near count spacing");
    const Vec2 near = row->Get<Vec2>("near");
    // Picks the track whose centre line passes closest to `near`; the row then runs forward from
    // that point. The Site's constructor makes sure that there is a track to pick.
    const Track& track = *std::ranges::min_element(
        site.tracks, {}, [&](const Track& it) { return Distance(it.At(it.Nearest(near)).place, near); });
    for (int i = 0; i < row->Get("count", 5); ++i) {
      const Section section = track.At(track.Nearest(near) + i * row->Get("spacing", 12.0f));
      table.Add(Pose(site, section.place, section.yaw(), 2));
    }
  }
  return table;
}

Table MudHoles(const Site& site) {
  Table table;
  for (const Area& area : site.areas) {
    // Areas lie square to the map's axes, hence the yaw of 0.
    if (area.paving == Paving::kMud)
      table.Add(Pose(site, area.place, 0, 0, {{"size", Print(Raised(area.size, 5))}}));
  }
  return table;
}

Table Lakes(const Site& site) {
  Table table;
  for (const Lake& lake : site.lakes) {
    // The height is that of the water, since the ground here is the lake's bed.
    table.Add({{"position", Print(Raised(lake.place, lake.level))},
               {"size", Print(Raised(Vec2(2 * lake.radius), 5))}});
  }
  return table;
}

// One row with all that Maps/Base needs.
Table Look(const Site& site) {
  Table::Cells cells{{"size", Print(site.size)}, {"height", Print(site.markup.Get("height", 200.0f))}};
  // Attributes pass through unchanged, so a new one in <Look> reaches the table without a change
  // here.
  for (const Attribute& attribute : site.Part("Look").attributes)
    cells.emplace_back(attribute.name, attribute.value);
  Table table;
  table.Add(cells);
  return table;
}

}  // namespace

Vec2 StarterPlace(const Track& course) {
  // The starter stands 5 outside the track's edge, 16 before the start line.
  const Section section = course.At(course.start - 16);
  return section.Beside(section.half_width + 5);
}

Vec2 GreeterPlace(const Track& course) {
  // On a closed course this wraps to 14 past the start line. The greeter stands on the other side
  // of the track from the starter, 25 beyond its edge.
  const Section section = course.At(course.finish + 14);
  return section.Beside(-section.half_width - 25);
}

void Table::Add(const Cells& cells) {
  rows_ += "  <Row";
  for (const auto& [name, value] : cells) rows_ += " " + name + "=\"" + value + "\"";
  rows_ += "/>\n";
}

void Table::Write(const Oven& oven, const std::string& path) const {
  oven.Write(path + ".xml", "<Table>\n" + rows_ + "</Table>\n");
}

void WriteTables(const Site& site, const Oven& oven) {
  const Track& course = site.course();
  Line(site, course).Write(oven, site.PathOf("Line"));
  Gates(site, course).Write(oven, site.PathOf("Gates"));
  Grid(site, course).Write(oven, site.PathOf("Grid"));
  Spots(site).Write(oven, site.PathOf("Spots"));
  Coins(site).Write(oven, site.PathOf("Coins"));
  MudHoles(site).Write(oven, site.PathOf("Mud"));
  Lakes(site).Write(oven, site.PathOf("Lakes"));
  Look(site).Write(oven, site.PathOf("Look"));
  for (const Track& track : site.tracks) {
    // The track's name becomes the name of its table, next to the fixed ones above.
    if (track.markup.Has("name")) Ends(site, track).Write(oven, site.PathOf(track.markup.Get("name")));
  }
}

}  // namespace zav::bake
