from _ranyi import ranyi

model = ranyi(look=1)
