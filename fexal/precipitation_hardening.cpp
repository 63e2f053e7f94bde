#include "fexal/precipitation_hardening.h"

#include "fexal/simulation_frame.h"

namespace fexal {

void RunPrecipitationHardening(Fexal& fexal) { DrawSimulationFrame(fexal); }

}  // namespace fexal
