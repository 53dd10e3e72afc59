; EXPECT: sat
; OPTIONS: check-model
; Three nested 8-bit quantifiers have 2^24 instances: the model check
; evaluates none of them one by one and solves again instead.
(set-logic BV)
(declare-const x (_ BitVec 8))
(assert (bvult x #x10))
(assert (forall ((a (_ BitVec 8)) (b (_ BitVec 8)) (c (_ BitVec 8))) (or (bvult x #x10) (distinct (bvadd a b) (bvmul c x)))))
(check-sat)
