from _dakouwa import flicker

model = flicker(look=1)
