from _hluo import hluo

model = hluo(look=2)
