#include "enemies/ai/tactics/PatrolPaths.h"

#include "platform/content/Schema.h"

namespace fathom {

void cPathParemeter_Elliptical::Describe(Schema<cPathParemeter_Elliptical>& schema) {
  schema.Field("kAB", &cPathParemeter_Elliptical::kAB);
  schema.Field("fStepIn", &cPathParemeter_Elliptical::fStepIn);
}

void cPathParemeterBase::Describe(Schema<cPathParemeterBase>& schema) {
  schema.Field("fStepIn", &cPathParemeterBase::fStepIn);
}

void cPathParemeter_FlowerLine::Describe(Schema<cPathParemeter_FlowerLine>& schema) {
  schema.Base<cPathParemeterBase>();
  schema.Field("r", &cPathParemeter_FlowerLine::r);
  schema.Field("n", &cPathParemeter_FlowerLine::n);
}

void cPathParemeter_StraightLine::Describe(Schema<cPathParemeter_StraightLine>& schema) {
  schema.Field("Pos", &cPathParemeter_StraightLine::Pos);
}

void cPathParemeter_Yoyo::Describe(Schema<cPathParemeter_Yoyo>& schema) {
  schema.Field("Pos", &cPathParemeter_Yoyo::Pos);
  schema.Field("Loop", &cPathParemeter_Yoyo::Loop);
}

void cPathParemeter_Custom::Describe(Schema<cPathParemeter_Custom>& schema) {
  schema.Field("Pos", &cPathParemeter_Custom::Pos);
  schema.Field("Loop", &cPathParemeter_Custom::Loop);
  schema.Field("ID", &cPathParemeter_Custom::ID);
}

void cPathParemeter_Random::Describe(Schema<cPathParemeter_Random>& schema) {
  schema.Field("tYPE", &cPathParemeter_Random::tYPE);
  schema.Field("cPathParemeter_Ellipticals", &cPathParemeter_Random::cPathParemeter_Ellipticals);
  schema.Field("cPathParemeter_Yoyos", &cPathParemeter_Random::cPathParemeter_Yoyos);
}

}  // namespace fathom
