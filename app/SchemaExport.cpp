#include "app/SchemaExport.h"

#include <cstdio>

#include "engine/core/ClassInfo.h"
#include "engine/core/Json.h"

namespace ed::app {

int SchemaExport::run() {
  Json defs = Json::object();
  Json typeNames = Json::array();
  for (const ClassInfo* c : Registry::instance().all()) {
    if (!c->create) continue;
    Json props = Json::object();
    Json typeProp = Json::object();
    typeProp.set("const", Json::string(c->name));
    props.set("type", typeProp);
    props.set("enabled", Json::object());
    for (const FieldInfo* f : c->allFields()) {
      Json s = f->schema;
      s.set("description", Json::string(f->typeName + (f->resourceKind.empty() ? "" : " (" + f->resourceKind + ")")));
      props.set(f->name, s);
    }
    Json def = Json::object();
    def.set("type", Json::string("object"));
    def.set("properties", props);
    def.set("additionalProperties", Json::boolean(false));
    defs.set(c->name, def);
    typeNames.push(Json::string(c->name));
  }
  Json root = Json::object();
  root.set("$schema", Json::string("http://json-schema.org/draft-07/schema#"));
  root.set("title", Json::string("Eight Doors component fields"));
  root.set("definitions", defs);
  std::printf("%s\n", root.dump(2).c_str());
  return 0;
}

}  // namespace ed::app
