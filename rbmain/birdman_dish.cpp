// The dinosaur's bio-model: built-in shape data and its part of the robot
// parameter file.
#include <string>

#include "ogl/stream3d.h"
#include "rbmain/birdman.h"
#include "sstr/sstr.h"
#include "sstr/vsstr.h"

namespace {

// Nine vectors for the left leg, then nine for the right. The right half repeats the left with the
// sign of z turned, so {0.3, 0, 1} at index 6 becomes {0.3, 0, -1} at index 15. Change both halves
// together or the legs stop mirroring each other.
const vctr3 kLegVectors[18] = {
    {1, 1, 0},  {1, 1, 0},  {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {0, -1, 0}, {0.3, 0, 1},  {0, 0, -50}, {0, 0, 50},
    {1, 1, 0},  {1, 1, 0},  {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {0, -1, 0}, {0.3, 0, -1}, {0, 0, 50},  {0, 0, -50},
};
// Six values serve both legs, so the loops index them by the dish within its leg. LoadData passes
// them again as the defaults for its keys.
const double kLegRadius[6] = {50, 60, 60, 100, 100, 150};
const double kLegCircle[6] = {0.7, 0.5, 0.5, 0.5, 0.5, 1.0};
const vctr3 kBodyPoints[8] = {{900, 250, 0}, {650, 250, 0}, {600, 220, 0},  {400, 150, 0},
                              {200, 50, 0},  {-300, 0, 0},  {-500, 80, 0}, {-1100, 100, 0}};
const double kBodyRadius[8] = {70, 120, 80, 100, 180, 200, 100, 10};
const double kBodyCircle[8] = {0.5, 0.8, 0.8, 0.5, 0.75, 0.75, 0.5, 1.0};

const vctra kOrigin(0, 0, 0, 1);
const vctri kFirst(1, 0, 0, 1);
const vctri kSecond(0, 1, 0, 1);

// "Left", 3 and "Radian" give Left_Dish3_Radian. Loading and saving both build their names here,
// so a changed format no longer matches files already written.
std::string Key(const char* side, int i, const char* what) {
  return std::string(side) + "_Dish" + std::to_string(i) + "_" + what;
}

const std::string& Rule75() {
  static const std::string r(75, '=');
  return r;
}

Tube* NewTube(int dishes) { return new Tube(PColor(TColor::Black), dishes); }

// The leg vectors in file order: VEX 0-6, then OFFSET 5 and 6, per side.
std::string LegVectorKey(int n) {
  const char* side = n < 9 ? "Left" : "Right";
  // Entries 7 and 8 of a side step back by two to reach their dish number: n = 7 gives
  // Left_Dish5_OFFSET, and n = 17 gives k = 8 and so Right_Dish6_OFFSET.
  const int k = n % 9;
  return k < 7 ? Key(side, k, "VEX") : Key(side, k - 2, "OFFSET");
}

}  // namespace

void Bird_Man_Robot::SetupDinosaurBody() {
  // The old model is released before the holders are filled again, so a repeated call starts from
  // empty ones.
  DeleteBioModel();
  BioLegL.Set(NewTube(6), 0);
  BioLegR.Set(NewTube(6), 0);
  // For an array the second argument is its element count, for a single object 0; keep it equal to
  // the size in new[].
  BioLeg_vct.Set(new vctr3[18], 18);
  BioBody.Set(NewTube(8), 0);
  BioBody_point.Set(new vctr3[8], 8);
  if (vctr3* v = BioLeg_vct.GetRaw())
    for (int i = 0; i < 18; ++i) v[i] = kLegVectors[i];
  if (vctr3* p = BioBody_point.GetRaw())
    for (int i = 0; i < 8; ++i) p[i] = kBodyPoints[i];
  for (Tube* tube : {BioLegL.GetRaw(), BioLegR.GetRaw()}) {
    if (!tube) continue;
    for (int i = 0; i < 6; ++i) {
      Dish* d = tube->GetDish(i);
      if (!d) continue;
      d->phase = 0;
      d->Init(kOrigin, kFirst, kSecond, kLegRadius[i], kLegCircle[i], GetDishElement());
    }
  }
  if (Tube* body = BioBody.GetRaw()) {
    for (int i = 0; i < 8; ++i) {
      Dish* d = body->GetDish(i);
      if (!d) continue;
      d->radian = kBodyRadius[i];
      d->henpei = kBodyCircle[i];
      d->Init(kOrigin, kFirst, kSecond, kBodyRadius[i], kBodyCircle[i], 0);
    }
  }
}

std::istream& Bird_Man_Robot::LoadData(std::istream& in, const char* fileName) {
  BirdTypeRobot::LoadData(in, fileName);
  // The test comes after the base class has read its part and looks at the dinosaur bit alone, not
  // at IsDinosaur(). SaveData tests the same bit, so both agree on whether this section exists.
  if (!GetBodyFlag().Test(RB_DINOSAUR)) return in;
  // One missing tube is enough to replace both.
  if (!BioLegL.Valid() || !BioLegR.Valid()) {
    BioLegL.Delete();
    BioLegR.Delete();
    BioLegL.Set(NewTube(6), 0);
    BioLegR.Set(NewTube(6), 0);
  }
  if (!BioLeg_vct.Valid()) BioLeg_vct.Set(new vctr3[18], 18);
  Tube* legs[2] = {BioLegL.GetRaw(), BioLegR.GetRaw()};
  vctr3* v = BioLeg_vct.GetRaw();
  if (legs[0] && legs[1] && v) {
    legs[0]->Init(6);
    legs[1]->Init(6);
    const char* sides[2] = {"Left", "Right"};
    // The values wait in local arrays because Init also needs the dish's vector, which is read
    // later.
    double radius[12], circle[12];
    for (int n = 0; n < 12; ++n)
      GetData(in, fileName, Key(sides[n / 6], n % 6, "Radian").c_str(), radius[n], kLegRadius[n % 6], 0.0,
              1000000.0);
    for (int n = 0; n < 12; ++n)
      GetData(in, fileName, Key(sides[n / 6], n % 6, "Circle").c_str(), circle[n], kLegCircle[n % 6], 0.0,
              1000000.0);
    for (int n = 0; n < 18; ++n) {
      // Entries 7 and 8 of each side are offsets and get the wide bound; the VEX entries get 1.1.
      const bool offset = n % 9 >= 7;
      const double r = offset ? 1000000 : 1.1;
      const quenda::PointRange range = quenda::PointBounds(r);
      getdata_v(in, fileName, LegVectorKey(n).c_str(), v[n], kLegVectors[n], range.min, range.max);
    }
    for (int n = 0; n < 12; ++n) {
      Dish* d = legs[n / 6]->GetDish(n % 6);
      int twist = 0;
      GetData(in, fileName, Key(sides[n / 6], n % 6, "Twist").c_str(), twist, 0, 0, 0);
      if (d) d->phase = twist;
    }
    // Dishes run six to a side but vectors nine, hence the two strides: n = 8 is dish 2 of the
    // right leg and takes v[1 * 9 + 2] = v[11]. Entries 6 to 8 of each side go into no dish here.
    for (int n = 0; n < 12; ++n)
      if (Dish* d = legs[n / 6]->GetDish(n % 6)) d->Init(kOrigin, kFirst, v[(n / 6) * 9 + n % 6], radius[n], circle[n], 0);
  }
  if (!BioBody.Valid()) BioBody.Set(NewTube(8), 0);
  if (!BioBody_point.Valid()) BioBody_point.Set(new vctr3[8], 8);
  Tube* body = BioBody.GetRaw();
  vctr3* p = BioBody_point.GetRaw();
  if (body && p) {
    // Init gets the built-in sizes and must stay ahead of the loops below, which store the file's
    // values directly in the dishes.
    for (int i = 0; i < 8; ++i)
      if (Dish* d = body->GetDish(i)) d->Init(kOrigin, kFirst, kSecond, kBodyRadius[i], kBodyCircle[i], 0);
    for (int i = 0; i < 8; ++i) {
      double r = kBodyRadius[i];
      GetData(in, fileName, Key("Body", i, "Radian").c_str(), r, kBodyRadius[i], 0.0, 1000000.0);
      if (Dish* d = body->GetDish(i)) d->radian = r;
    }
    for (int i = 0; i < 8; ++i) {
      double c = kBodyCircle[i];
      GetData(in, fileName, Key("Body", i, "Circle").c_str(), c, kBodyCircle[i], 0.0, 1000000.0);
      if (Dish* d = body->GetDish(i)) d->henpei = c;
    }
    const quenda::PointRange range = quenda::PointBounds(1000000);
    for (int i = 0; i < 8; ++i)
      getdata_v(in, fileName, Key("Body", i, "P").c_str(), p[i], kBodyPoints[i], range.min, range.max);
  }
  return in;
}

std::ostream& Bird_Man_Robot::SaveData(std::ostream& out) {
  BirdTypeRobot::SaveData(out);
  if (!GetBodyFlag().Test(RB_DINOSAUR)) return out;
  Tube* legs[2] = {BioLegL.GetRaw(), BioLegR.GetRaw()};
  const vctr3* v = BioLeg_vct.GetRaw();
  const char* sides[2] = {"Left", "Right"};
  out << "\n" << Rule75() << "\n" << "Dinosaur Data";
  if (legs[0] && legs[1] && v) {
    // Keys go out in the order LoadData asks for them: Radian, Circle, the vectors, then Twist.
    // Keep the two sequences in step.
    auto dish = [&](int n) { return legs[n / 6]->GetDish(n % 6); };
    for (int n = 0; n < 12; ++n)
      if (Dish* d = dish(n)) SetData(out, Key(sides[n / 6], n % 6, "Radian").c_str(), d->radian);
    for (int n = 0; n < 12; ++n)
      if (Dish* d = dish(n)) SetData(out, Key(sides[n / 6], n % 6, "Circle").c_str(), d->henpei);
    for (int n = 0; n < 18; ++n) SetData(out, LegVectorKey(n).c_str(), v[n]);
    for (int n = 0; n < 12; ++n)
      if (Dish* d = dish(n)) SetData(out, Key(sides[n / 6], n % 6, "Twist").c_str(), static_cast<double>(d->phase));
  }
  out << "\n" << Rule75() << "\n" << "Dinosaur Body Data";
  Tube* body = BioBody.GetRaw();
  const vctr3* p = BioBody_point.GetRaw();
  if (body && p) {
    for (int i = 0; i < 8; ++i)
      if (Dish* d = body->GetDish(i)) SetData(out, Key("Body", i, "Radian").c_str(), d->radian);
    for (int i = 0; i < 8; ++i)
      if (Dish* d = body->GetDish(i)) SetData(out, Key("Body", i, "Circle").c_str(), d->henpei);
    for (int i = 0; i < 8; ++i) SetData(out, Key("Body", i, "P").c_str(), p[i]);
  }
  return out;
}
