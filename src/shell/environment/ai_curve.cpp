#include "platform/render/ribbons.h"
#include "platform/scene/describe.h"

namespace zav {

// Moves scenery along a drawn line, at its own height and back first. At the end it starts over.
class AI_Curve : public Component {
 public:
  Ref<LineRenderer> lineRenderer;
  List<Vec3> pathPoints;
  float speed = 1;  // Units a second.
  double startTime = 0;
  float elapsedTime = 0;
  float pathLength = 0;
  List<float> lengths;  // Of the segments.

  void OnFirstFrame() override {
    pathPoints = lineRenderer->points;
    LogInfo("{}", pathPoints.Count());
    for (int i = 1; i < pathPoints.Count(); ++i) {
      lengths.push_back(Distance(pathPoints[i - 1], pathPoints[i]));
      pathLength += lengths.back();
    }
    startTime = clock().time;
  }

  void OnFrame() override {
    if (pathLength <= 0) return;
    elapsedTime = clock().time - startTime;
    float distance = Repeat(elapsedTime * speed, pathLength);
    int segment = 0;
    while (segment + 1 < lengths.Count() && distance > lengths[segment]) distance -= lengths[segment++];
    const Vec3 from = pathPoints[segment], to = pathPoints[segment + 1];
    const Vec3 point = Lerp(from, to, InverseLerp(0, lengths[segment], distance));
    object().SetPosition({point.x, object().position().y, point.z});
    const Vec3 along = Normalized(to - from);
    object().LookAt(Vec3(point.x, 0, point.z) - along);
  }
};
ZAV_COMPONENT(AI_Curve) { ZAV_FIELDS(lineRenderer, speed, pathLength); }

}  // namespace zav
