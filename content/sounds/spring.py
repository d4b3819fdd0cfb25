"""A spring flings the fish away."""

from _instruments import bubble, scatter
from synth import effect, tone

sound = effect(
    tone((130, 420), 0.4, (1, 0.3)).trembling(22, 0.5).struck(0.02) + scatter(bubble, 10, 0.4, 400, 1200) * 0.3,
    loudness=-18,
)
