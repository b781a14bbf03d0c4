// Every registered class, walked the way the save tables of a sturdy engine are: its base class
// resolves, each of its fields takes a value and gives the same value back, and a clone carries
// every field unchanged. A class whose base is misspelt is reported rather than left without
// its inherited fields.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/scene/TemplateLoader.h"

namespace {

// A value of each field type that differs from every default.
ed::Json sample(const std::string& type) {
  if (type.rfind("list:", 0) == 0) {
    ed::Json list = ed::Json::array();
    list.push(sample(type.substr(5)));
    list.push(sample(type.substr(5)));
    return list;
  }
  if (type == "bool") return ed::Json::boolean(true);
  if (type == "int") return ed::Json::number(7);
  if (type == "float") return ed::Json::number(2.5);
  if (type == "string") return ed::Json::string("sample");
  if (type == "node") return ed::Json::string(".");
  if (type == "vec2" || type == "color") {
    ed::Json v = ed::Json::array();
    for (double x : type == "vec2" ? std::vector<double>{3, 4} : std::vector<double>{0.25, 0.5, 0.75, 1}) v.push(ed::Json::number(x));
    return v;
  }
  if (type == "json") return ed::Json::parse(R"({"k": [1, "two"]})", nullptr);
  return ed::Json();  // component references: empty, as no component of the kind is at hand
}

class ImmediateContext : public ed::FieldContext {
 public:
  explicit ImmediateContext(ed::Node* node) : node_(node) {}
  void deferNode(const std::string& path, std::function<void(ed::Node*)> assign) override { assign(node_->find(path)); }
  void problem(const std::string& message) override { problems.push_back(message); }
  std::vector<std::string> problems;

 private:
  ed::Node* node_;
};

TEST(ClassRegistry, EveryClassResolvesItsBaseAndKeepsEveryFieldThroughAClone) {
  ed::World world{ed::WorldOptions{}};
  EXPECT_TRUE(ed::Registry::instance().problems().empty());
  int walked = 0;
  for (const ed::ClassInfo* info : ed::Registry::instance().all()) {
    if (!info->baseName.empty()) {
      EXPECT_NE(info->base, nullptr) << info->name << " names the unknown base " << info->baseName;
    }
    if (!info->create) continue;
    ed::Node* holder = world.createDetached("holder");
    ed::Node* node = world.createDetached(info->name);
    node->setParent(holder);
    ed::Component* c = node->attach(info->create());
    ImmediateContext context(node);
    for (const ed::FieldInfo* f : info->allFields()) {
      const ed::Json value = sample(f->typeName);
      f->read(*c, value, context);
      EXPECT_EQ(f->write(*c).dump(), value.dump()) << info->name << "." << f->name;
    }
    EXPECT_TRUE(context.problems.empty()) << info->name << ": " << context.problems.front();
    ed::Node* copy = ed::TemplateLoader::clone(node, holder);
    ASSERT_EQ(copy->components().size(), 1u) << info->name;
    const ed::Component& dup = *copy->components().front();
    ASSERT_EQ(&dup.classInfo(), info);
    for (const ed::FieldInfo* f : info->allFields())
      EXPECT_EQ(f->write(dup).dump(), f->write(*c).dump()) << info->name << "." << f->name << " in the clone";
    world.destroyImmediate(holder);
    ++walked;
  }
  EXPECT_GT(walked, 100);  // the game's classes are linked into this test
}

TEST(ClassRegistry, ABaseClassNobodyRegisteredIsAProblem) {
  ed::Registry registry;
  ed::ClassInfo orphan;
  orphan.name = "orphan";
  orphan.baseName = "baseGuzi";
  registry.add(std::move(orphan));
  ASSERT_EQ(registry.problems().size(), 1u);
  EXPECT_NE(registry.problems()[0].find("orphan names the unknown base class \"baseGuzi\""), std::string::npos);
}

}  // namespace
