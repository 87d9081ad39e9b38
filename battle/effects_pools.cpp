// The spark pools of the contact rules; the numbered pools live with the effect ageing.
#include "battle/effects.h"

EffectEntry parrySparks[kSparkPoolSize] = {};
EffectEntry guardSparks[kSparkPoolSize] = {};
EffectEntry hitSparks[kHitSparkKinds][kSparkPoolSize] = {};
