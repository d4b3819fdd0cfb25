"""The sheet on which shaders/egg_light draws, 2 wide."""

from modelling import box

model = box(2, 2, 0.001, "#ffffff")
